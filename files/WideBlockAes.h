// Rijndael's forward cipher for 32-byte blocks on the processor's AES instructions, where it
// has them. Each half of the block goes through the AES round instruction, after a byte
// shuffle across both halves that turns the AES ShiftRows of four columns into Rijndael's of
// eight; SubBytes, MixColumns and the round key work column by column and are the same.
// About twenty times fewer instructions than the tables, and the same bytes.
#pragma once

#include <cstdint>

namespace tilvora {

// True when the processor runs the AES and SSE4.1 instructions this needs and they are
// allowed.
bool HasAesInstructions();
// Lets tests and benchmarks compare the instructions with the tables; allowed by default. It
// takes effect for keys set afterwards.
void AllowAesInstructions(bool allowed);

// Enciphers one 32-byte block; keys holds rounds + 1 round keys of 32 bytes, each in the
// byte order of the block (column by column, row 0 first). Only where HasAesInstructions().
void EncipherWideBlock(const uint8_t (*keys)[32], int rounds, const uint8_t* in, uint8_t* out);

} // namespace tilvora
