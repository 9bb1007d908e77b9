#pragma once

#include "storyrt/foundation/table.hpp"

namespace storyrt::test {

/// Tells whether a table has been given back: it holds a marker that, besides it, only the watch holds.
class TableWatch {
public:
    explicit TableWatch(Table& table) { table.set("watched by a test", marker_); }

    bool gone() const { return marker_.holderCount() == 1; }

private:
    TablePtr marker_ = Table::make();
};

}  // namespace storyrt::test
