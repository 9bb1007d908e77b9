#include "devhost/modules/conversion.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>
#include <lauxlib.h>
#include <lua.h>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/ordering.hpp"
#include "storyrt/foundation/table.hpp"

namespace devhost {
namespace {

using storyrt::Table;

class Writer {
public:
    explicit Writer(lua_State* lua) : lua_(lua), made_(lua_gettop(lua) + 1) {}

    void write(const Value& root) {
        lua_newtable(lua_);
        push(root);
        while (!unfilled_.empty()) {
            const Table* table = unfilled_.back();
            unfilled_.pop_back();
            fill(*table);
        }
        lua_remove(lua_, made_);
    }

private:
    void push(const Value& value) {
        if (const auto boolean = value.boolean()) return lua_pushboolean(lua_, *boolean);
        if (const auto number = value.number()) return pushNumber(*number);
        if (const Table* table = value.table()) return pushTable(table);
        if (value.isNil()) return lua_pushnil(lua_);
        lua_pushlstring(lua_, value.text()->data(), value.text()->size());
    }

    void pushNumber(double number) {
        constexpr double largestExact = 0x1p53;
        if (number != std::trunc(number) || std::abs(number) > largestExact) return lua_pushnumber(lua_, number);
        lua_pushinteger(lua_, static_cast<lua_Integer>(number));
    }

    void pushTable(const Table* table) {
        if (lua_rawgetp(lua_, made_, table) != LUA_TNIL) return;
        lua_pop(lua_, 1);
        lua_newtable(lua_);
        lua_pushvalue(lua_, -1);
        lua_rawsetp(lua_, made_, table);
        unfilled_.push_back(table);
    }

    void fill(const Table& table) {
        lua_rawgetp(lua_, made_, &table);
        lua_Integer position = 0;
        for (const Value& item : table.items()) {
            push(item);
            lua_rawseti(lua_, -2, ++position);
        }
        for (const auto& [key, value] : table.keyed()) {
            push(key);
            push(value);
            lua_rawset(lua_, -3);
        }
        lua_pop(lua_, 1);
    }

    lua_State* lua_;
    int made_;  ///< The stack index of the Lua tables, by the address of their originals.
    std::vector<const Table*> unfilled_;
};

class Reader {
public:
    Reader(lua_State* lua, const storyrt::Log& log)
        : lua_(lua), log_(log), number_(Budget::of(lua).newReader()), found_(lua_gettop(lua) + 1) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() {
        // What an error has left half made may hold itself.
        for (const Node& node : nodes_) node.table->clear();
    }

    Value read(int index) {
        lua_newtable(lua_);  // found_
        lua_newtable(lua_);  // keys_
        lua_newtable(lua_);  // scratch_
        Value root = take(index, 0);
        for (std::size_t node = 0; node < nodes_.size(); ++node) fill(node);
        lua_pop(lua_, 3);
        nodes_.clear();
        return root;
    }

private:
    static constexpr int mostWarnings = 20;
    static constexpr std::size_t longestPath = 200;
    static constexpr std::size_t bytesPerEntry = 64;

    /// A table, and the one that first held it.
    struct Node {
        storyrt::TablePtr table;
        std::uint32_t parent;
    };

    Value take(int index, std::size_t parent, const Value& key = {}) {
        switch (lua_type(lua_, index)) {
            case LUA_TBOOLEAN: return lua_toboolean(lua_, index) != 0;
            case LUA_TNUMBER: return lua_tonumber(lua_, index);
            case LUA_TSTRING: return takeText(index, parent, key);
            case LUA_TTABLE: return takeTable(index, parent);
            default: return {};
        }
    }

    /// Each Lua table is marked with this reader's number and its node, so that one met again is made once.
    Value takeTable(int index, std::size_t parent) {
        std::uint64_t& mark = Budget::mark(lua_, index);
        if (mark >> 32 == number_) return nodes_[static_cast<std::uint32_t>(mark)].table;
        mark = std::uint64_t{number_} << 32 | nodes_.size();
        lua_pushvalue(lua_, index);
        lua_rawseti(lua_, found_, static_cast<lua_Integer>(nodes_.size()) + 1);
        nodes_.push_back({Table::make(), static_cast<std::uint32_t>(parent)});
        return nodes_.back().table;
    }

    /// Lua keeps each text once, and so do the values made of them.
    Value takeText(int index, std::size_t parent, const Value& key) {
        // Lua holds the text for as long as the tables being read do.
        const std::string_view text = textAt(lua_, index);
        if (const auto known = texts_.find(text); known != texts_.end()) return known->second;
        Budget::of(lua_).chargeMemory(lua_, text.size(), [&] { return place(parent, key); });
        return texts_.emplace(text, text).first->second;
    }

    void fill(std::size_t node) {
        lua_rawgeti(lua_, found_, static_cast<lua_Integer>(node) + 1);
        const int table = lua_gettop(lua_);
        const lua_Integer count = ordering::listKeys(lua_, table, keys_, scratch_);
        // The border can lie beyond what is there, in a list with holes.
        const auto items = std::min<std::size_t>(lua_rawlen(lua_, table), count);
        nodes_[node].table->reserve(items, count - items);
        for (lua_Integer position = 1; position <= count; ++position) {
            lua_rawgeti(lua_, keys_, position);
            lua_pushvalue(lua_, -1);
            lua_rawget(lua_, table);
            takeEntry(node);
            lua_pop(lua_, 2);
        }
        lua_settop(lua_, table - 1);
    }

    /// Its key and its value are on top of the stack.
    void takeEntry(std::size_t node) {
        Budget::of(lua_).chargeMemory(lua_, bytesPerEntry, [&] { return place(node, {}); });
        Value key = lua_istable(lua_, -2) ? Value() : take(-2, node);
        if (key.isNil()) return warn(node, key, fmt::format("a key that is a {}", luaL_typename(lua_, -2)));
        Value value = take(-1, node, key);
        if (value.isNil()) return warn(node, key, fmt::format("a {}", luaL_typename(lua_, -1)));
        nodes_[node].table->set(std::move(key), std::move(value));
    }

    void warn(std::size_t node, const Value& key, std::string_view what) {
        if (++warnings_ > mostWarnings) return;
        log_.warning(fmt::format("{}: {} is not data, and is left out", path(node, key), what));
    }

    /// Of the entry under `key` in the table `node`, from the root: "def.lights.sun".
    std::string path(std::size_t node, const Value& key) const {
        std::string path = step(key);
        for (; node != 0 && path.size() < longestPath; node = nodes_[node].parent) {
            path.insert(0, step(keyInParent(node)));
        }
        if (path.starts_with('.')) path.erase(0, 1);
        return path;
    }

    /// The parent is filled before its children are, and holds each of them.
    Value keyInParent(std::size_t node) const {
        const Table& parent = *nodes_[nodes_[node].parent].table;
        const Table* table = nodes_[node].table.get();
        for (std::size_t position = 0; position < parent.items().size(); ++position) {
            if (parent.items()[position].table() == table) return static_cast<double>(position + 1);
        }
        for (const auto& [key, value] : parent.keyed()) {
            if (value.table() == table) return key;
        }
        return {};
    }

    /// For the budget's verdict, where no line of a script is running; empty for the root.
    std::string place(std::size_t node, const Value& key) const {
        std::string where = path(node, key);
        return where.empty() ? where : where + ": ";
    }

    static std::string step(const Value& key) {
        if (key.isNil()) return {};
        return key.text() ? "." + toText(key) : "[" + toText(key) + "]";
    }

    lua_State* lua_;
    const storyrt::Log& log_;
    std::uint32_t number_;
    int found_;  ///< The stack index of the list of Lua tables, which runs parallel to `nodes_`.
    /// Of the lists of each table's keys, made once for all of them so that reading leaves no garbage.
    int keys_ = found_ + 1;
    int scratch_ = found_ + 2;
    /// It grows by pieces, as a copy would double what a large tree takes while it is read.
    std::deque<Node> nodes_;
    /// Each under the view of it that Lua keeps.
    std::unordered_map<std::string_view, Value> texts_;
    int warnings_ = 0;
};

}  // namespace

void pushValue(lua_State* lua, const Value& value) {
    Writer(lua).write(value);
}

Value valueAt(lua_State* lua, int index, const storyrt::Log& log) {
    return Reader(lua, log).read(lua_absindex(lua, index));
}

std::string_view textAt(lua_State* lua, int index) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(lua, index, &size);
    return {text, size};
}

}  // namespace devhost
