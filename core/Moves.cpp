// Moves along free paths: the refusals, the breadth-first search and the travel step.
#include "QuandelLogic.h"

namespace tilvora {

namespace {

// Neighbour order of the search: left, down, right, up, then the four diagonals.
constexpr int32_t kStepColumn[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
constexpr int32_t kStepRow[8] = {0, 1, 0, -1, -1, 1, 1, -1};
// The search grid rings the board with one border cell on each side, so board cell (c, r) is grid
// cell (c + 1, r + 1) and every neighbour step stays inside the 12 x 12 array.
constexpr int32_t kGridSize = kBoardSize + 2;

} // namespace

MoveResult QuandelLogic::MoveLetter(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    // These refusals return before the snapshot and before moving is set.
    if (moving || !NoneExploding()) {
        return mrRefused;
    }
    if (!OnBoard(c0, r0) || Cell(c0, r0).letter == 0) {
        return mrRefused;
    }
    // The snapshot is taken before the search, so it is taken also when no move follows.
    TakeSnapshot();
    // moving is raised for the search and lowered again on every result but prFound.
    moving = true;
    switch (FindPath(c0, r0, c1, r1)) {
    case prFound:
        return mrStarted;
    case prNoPath:
        moving = false;
        return mrNoPath;
    case prTargetTaken:
    case prSameCell:
        break;
    }
    moving = false;
    return mrNotMoved;
}

PathResult QuandelLogic::FindPath(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    path.clear();
    // Marks of an earlier path are cleared even when this search finds none.
    for (cell_t& cell : board) {
        cell.state = csIdle;
    }
    for (int32_t gc = 0; gc < kGridSize; ++gc) {
        for (int32_t gr = 0; gr < kGridSize; ++gr) {
            const bool border = gc == 0 || gr == 0 || gc == kGridSize - 1 || gr == kGridSize - 1;
            search_grid[gc][gr].visited = 0;
            // The border test short-circuits, so Cell is only read for the 10 x 10 inner cells.
            search_grid[gc][gr].blocked = border || Cell(gc - 1, gr - 1).letter != 0;
        }
    }
    // A target off the board lies on or beyond the blocked border.
    if (!OnBoard(c1, r1) || search_grid[c1 + 1][r1 + 1].blocked) {
        return prTargetTaken;
    }
    // From MoveLetter the source holds a letter, so an equal target is already blocked and returns
    // prTargetTaken; prSameCell is reached only for an empty source.
    if (c1 == c0 && r1 == r0) {
        return prSameCell;
    }
    if (!OnBoard(c0, r0)) {
        return prNoPath;
    }
    const index_t source{c0 + 1, r0 + 1};
    const index_t target{c1 + 1, r1 + 1};
    // The source is blocked by its own letter but is queued directly; marking it visited keeps it
    // from being queued again.
    search_grid[source.column][source.row].visited = 1;
    search_queue.push_back(source);
    for (;;) {
        if (search_queue.empty()) {
            return prNoPath;
        }
        const index_t node = search_queue.front();
        search_queue.pop_front();
        // Breadth-first order means the target's first dequeue gives a path of fewest steps, a
        // diagonal counting as one step. Ties go to the neighbour order.
        if (node == target) {
            break;
        }
        for (int32_t k = 0; k < 8; ++k) {
            search_node_t& next = search_grid[node.column + kStepColumn[k]][node.row + kStepRow[k]];
            if (!next.visited && !next.blocked) {
                next.visited = 1;
                next.parent_column = node.column;
                next.parent_row = node.row;
                search_queue.push_back({node.column + kStepColumn[k], node.row + kStepRow[k]});
            }
        }
    }
    index_t node = target;
    for (;;) {
        // Parent links are followed back from the target, and each cell is pushed to the front.
        // Example: source (0, 0), target (1, 1) gives path {(0, 0), (1, 1)} in board coordinates.
        path.push_front({node.column - 1, node.row - 1});
        if (node == source) {
            break;
        }
        const search_node_t& here = search_grid[node.column][node.row];
        node = {here.parent_column, here.parent_row};
    }
    // The no-path return leaves the queue empty already; here the cells still waiting are dropped.
    search_queue.clear();
    for (const index_t& step : path) {
        Cell(step.column, step.row).state = csPath;
    }
    return prFound;
}

// One cell of travel; true when the letter has arrived.
bool QuandelLogic::TravelStep() {
    // A path of n cells moves the letter on n - 1 calls that return false; the nth call finds one
    // cell left and returns true.
    if (path.empty()) {
        return true;
    }
    const index_t from = path.front();
    path.pop_front();
    if (path.empty()) {
        return true;
    }
    const index_t to = path.front();
    Cell(to.column, to.row).letter = Cell(from.column, from.row).letter;
    Cell(from.column, from.row).letter = 0;
    return false;
}

} // namespace tilvora
