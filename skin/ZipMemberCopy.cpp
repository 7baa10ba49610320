#include "ZipMemberCopy.h"

#include "AsciiText.h"
#include "ZipArchive.h"
#include "ZipFields.h"

#include <span>
#include <vector>

namespace tilvora {
namespace {

constexpr size_t entry_size = 46;
constexpr size_t local_size = 30;
constexpr uint64_t escaped = 0xFFFFFFFF; // the value is in the ZIP64 extra field
constexpr uint64_t zip64_field = 0x0001;

[[noreturn]] void Damaged() {
    throw ZipError("the file is a damaged ZIP archive");
}

// What a directory entry states of its member.
struct member_t {
    const uint8_t* entry; // for the fields copied as they stand
    std::string_view name;
    uint64_t compressed;
    uint64_t size;
    uint64_t local_offset;
};

std::string_view EntryName(const uint8_t* entry) {
    return {reinterpret_cast<const char*>(entry + entry_size), ReadLittleEndian(entry + 28, 2)};
}

// The data of the entry's ZIP64 extra field, empty when it has none.
std::span<const uint8_t> Zip64Field(const uint8_t* entry) {
    const uint8_t* at = entry + entry_size + ReadLittleEndian(entry + 28, 2);
    const uint8_t* end = at + ReadLittleEndian(entry + 30, 2);
    while (end - at >= 4) {
        const uint64_t id = ReadLittleEndian(at, 2);
        const uint64_t size = ReadLittleEndian(at + 2, 2);
        at += 4;
        if (static_cast<uint64_t>(end - at) < size)
            Damaged();
        if (id == zip64_field)
            return {at, static_cast<size_t>(size)};
        at += size;
    }
    return {};
}

// The entry's sizes and offset; the escaped ones from its ZIP64 field, which holds them in
// this order. Without the field an escaped value stands as it is, as libzip takes it.
member_t ReadEntry(const uint8_t* entry) {
    member_t member{entry, EntryName(entry), ReadLittleEndian(entry + 20, 4),
                    ReadLittleEndian(entry + 24, 4), ReadLittleEndian(entry + 42, 4)};
    std::span<const uint8_t> field = Zip64Field(entry);
    if (field.empty())
        return member;
    for (uint64_t* value : {&member.size, &member.compressed, &member.local_offset}) {
        if (*value != escaped)
            continue;
        if (field.size() < 8)
            Damaged();
        *value = ReadLittleEndian(field.data(), 8);
        field = field.subspan(8);
    }
    return member;
}

// The entry of the first member at the root named name, case ignored; null when there is none.
// As libzip does, requires the directory to hold exactly its members, each entry whole.
const uint8_t* FindRootEntry(const std::vector<uint8_t>& directory, uint64_t members,
                             std::string_view name) {
    const uint8_t* found = nullptr;
    size_t at = 0;
    for (uint64_t i = 0; i < members; ++i) {
        const uint8_t* entry = directory.data() + at;
        if (directory.size() - at < entry_size || ReadLittleEndian(entry, 4) != zip_entry_signature)
            Damaged();
        const size_t size = entry_size + ReadLittleEndian(entry + 28, 2) +
                            ReadLittleEndian(entry + 30, 2) + ReadLittleEndian(entry + 32, 2);
        if (directory.size() - at < size)
            Damaged();
        const std::string_view entry_name = EntryName(entry);
        if (found == nullptr && entry_name.find('/') == std::string_view::npos &&
            EqualIgnoringCase(entry_name, name))
            found = entry;
        at += size;
    }
    if (at != directory.size())
        Damaged();
    return found;
}

void Put(QByteArray& out, uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutAsStated(QByteArray& out, const member_t& member, size_t offset, size_t count) {
    out.append(reinterpret_cast<const char*>(member.entry + offset), static_cast<qsizetype>(count));
}

// A ZIP archive of the member alone: its local header at the start, then its data and a
// directory of its one entry. Extra fields and comments are left out.
QByteArray SingleMemberArchive(const member_t& member, const QByteArray& data) {
    const auto name_size = static_cast<uint64_t>(member.name.size());
    QByteArray out;
    Put(out, zip_local_signature, 4);
    PutAsStated(out, member, 6, 14); // version needed, flags, method, time, date, CRC
    Put(out, member.compressed, 4);
    Put(out, member.size, 4);
    Put(out, name_size, 2);
    Put(out, 0, 2);
    out.append(member.name.data(), static_cast<qsizetype>(name_size));
    out += data;
    const auto directory_offset = static_cast<uint64_t>(out.size());
    Put(out, zip_entry_signature, 4);
    PutAsStated(out, member, 4, 16); // versions, flags, method, time, date, CRC
    Put(out, member.compressed, 4);
    Put(out, member.size, 4);
    Put(out, name_size, 2);
    Put(out, 0, 2 + 2 + 2);
    PutAsStated(out, member, 36, 6); // attributes
    Put(out, 0, 4);
    out.append(member.name.data(), static_cast<qsizetype>(name_size));
    const auto directory_size = static_cast<uint64_t>(out.size()) - directory_offset;
    Put(out, zip_end_signature, 4);
    Put(out, 0, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, directory_size, 4);
    Put(out, directory_offset, 4);
    Put(out, 0, 2);
    return out;
}

// The member's compressed bytes, which follow its local header.
QByteArray ReadData(const zip_read_at_t& read_at, uint64_t file_size, const member_t& member) {
    uint8_t local[local_size];
    if (member.local_offset > file_size || file_size - member.local_offset < local_size ||
        !read_at(member.local_offset, local) || ReadLittleEndian(local, 4) != zip_local_signature)
        Damaged();
    const uint64_t data_offset = member.local_offset + local_size +
                                 ReadLittleEndian(local + 26, 2) + ReadLittleEndian(local + 28, 2);
    if (data_offset > file_size || file_size - data_offset < member.compressed)
        Damaged();
    QByteArray data(static_cast<qsizetype>(member.compressed), Qt::Uninitialized);
    if (!read_at(data_offset, std::span(reinterpret_cast<uint8_t*>(data.data()),
                                        static_cast<size_t>(data.size()))))
        Damaged();
    return data;
}

} // namespace

QByteArray CopyRootMember(const zip_read_at_t& read_at, uint64_t file_size,
                          const zip_directory_t& directory, std::string_view name,
                          uint64_t max_bytes) {
    if (directory.bytes > file_size || directory.offset > file_size - directory.bytes)
        Damaged();
    std::vector<uint8_t> entries(directory.bytes);
    if (!read_at(directory.offset, entries))
        Damaged();
    const uint8_t* entry = FindRootEntry(entries, directory.members, name);
    if (entry == nullptr)
        return {};
    const member_t member = ReadEntry(entry);
    if (member.size > max_bytes)
        throw MemberTooLarge(member.size, max_bytes);
    // Room for any method's overhead on data that does not compress.
    if (member.compressed > 2 * max_bytes)
        throw ZipError("is stored in too many bytes (" + std::to_string(member.compressed) +
                       ", at most " + std::to_string(2 * max_bytes) + ")");
    return SingleMemberArchive(member, ReadData(read_at, file_size, member));
}

} // namespace tilvora
