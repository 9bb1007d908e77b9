/*
 * Tests how Lua modules and console lines run: what they may read, what data comes back, how
 * errors are placed, and how budgets stop a script. There are two ways in. load() writes a module
 * named package and runs it through a whole Engine, which returns the global tables; sandbox()
 * gives a bare Sandbox for limits and single lines, and run() reduces its outcome to text. Both
 * work on files that write() puts into a temporary package folder, so a module must be written
 * before it is loaded.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "devhost/modules/sandbox.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace devhost {
namespace {

using namespace storyrt;
using testing::ElementsAre;
using testing::HasSubstr;

struct Modules : testing::Test {
    // A name may contain folders, as in "sub/m". Writing the same name again replaces the module,
    // which load() relies on for "package".
    void write(const std::string& name, const std::string& code) {
        folder.write("pack/scripts/data/" + name + ".lua", code);
    }

    // The engine is local to the call, so the tables that come back must stay usable after it is
    // gone. The default gives the script an empty def.
    Result<host::ModuleGlobals> load(const std::string& code, const host::ModuleGlobals& globals = {Table::make()}) {
        write("package", code);
        Engine engine({.log = log, .packageFolder = folder / "pack/", .settings = {{"level", "3"}, {"mac", "true"}}});
        return engine.moduleLoader().load("pack/scripts/data/package", globals);
    }

    // Each call makes a new sandbox, so globals and spent budget do not carry over unless a test
    // keeps the sandbox in a variable.
    Sandbox sandbox(const Limits& limits = {}) { return {{"pack", folder / "pack"}, log, limits}; }

    /// The line's result, or its error, as text.
    std::string run(const std::string& line) {
        // The sandbox is a temporary that ends with this statement; the value is turned into text
        // only afterwards.
        const Result<Value> result = sandbox().runLine(line);
        return result ? toText(*result) : result.failure().message;
    }

    test::TempFolder folder;
    test::RecordedLog log;
};

TEST_F(Modules, ExtendTheTreeAndRunOnceEachUnderEitherName) {
    // The module starts with a UTF-8 byte order mark, which must not count as code. It also
    // requires the module that is requiring it, and that one must not start a second time.
    write("more", "\xEF\xBB\xBF def.runs = def.runs + 1; require 'package'; return {answer = 42}");
    const auto loaded = load(R"(
        require(Platform.package .. "/scripts/data/more")
        def.answer = require("more").answer
        def.label = "run " .. def.runs .. " level " .. Platform.level + 1
        debug.overlay = Platform.mac)",
                             {Table::record({{"runs", 0}, {"kept", Table::list({"a", 2.5})}}), Table::make()});
    ASSERT_TRUE(loaded) << loaded.failure().message;
    EXPECT_EQ(loaded->def["answer"], Value(42));
    // One run, though "more" was required by its full path and by its short name. The level is the
    // setting "3" plus 1, since + binds tighter than the concatenation.
    EXPECT_EQ(loaded->def["label"], Value("run 1 level 4"));
    EXPECT_THAT(loaded->def["kept"].table()->items(), ElementsAre(Value("a"), Value(2.5)));
    EXPECT_EQ(loaded->debug["overlay"], Value(true));
}

TEST_F(Modules, RunOnceEachHoweverTheNameIsSpelled) {
    write("sub/m", "def.runs = def.runs + 1");
    const auto loaded =
        load("require 'sub/m'; require './sub/m'; require 'sub//m'; require 'pack/./scripts/data/sub/m'",
             {Table::record({{"runs", 0}})});
    ASSERT_TRUE(loaded) << loaded.failure().message;
    EXPECT_EQ(loaded->def["runs"], Value(1));
    // The path would lead back to the same file, but a ".." is refused wherever it leads, unlike
    // "." and a doubled slash.
    EXPECT_THAT(load("require 'sub/../sub/m'").failure().message, HasSubstr("not a path inside"));
}

TEST_F(Modules, KeepSharedCyclicAndDeepTables) {
    const Value shared = Table::make();
    // The script replaces debug as a whole, so the result has to be read from the global's new
    // value. The loop wraps def.deep in a new table 100000 times, the first of them empty.
    const auto loaded = load(R"(
        assert(def.a == def.b)
        def.self = def
        debug = {a = def.a}
        for i = 1, 100000 do def.deep = {def.deep} end)",
                             {Table::record({{"a", shared}, {"b", shared}})});
    ASSERT_TRUE(loaded) << loaded.failure().message;
    const Value& def = loaded->def;
    EXPECT_EQ(def["a"], def["b"]);
    EXPECT_EQ(def["a"], loaded->debug["a"]);
    EXPECT_EQ(def["self"], def);
    int depth = 0;
    // Walks down by item 1 until a level is no table, which happens inside the innermost, empty
    // one.
    for (const Value* level = &def["deep"]; level->table(); level = &(*level)[1]) ++depth;
    EXPECT_EQ(depth, 100000);
    // Sends the cyclic, deep tree back into Lua, so the way in is tested as well as the way out.
    // Setting def to {} leaves that run with nothing large to return.
    EXPECT_TRUE(load("assert(def.self == def and def.deep[1][1]); def = {}", {def}));
    // The tree contains itself and a very deep chain, so it is taken apart explicitly once nothing
    // reads it any more.
    dismantle(def);
}

TEST_F(Modules, GiveListsNoMoreRoomThanTheirItems) {
    // Lua grows an array in powers of two when it is filled one by one, so 1000 items can occupy
    // 1024 slots there; the copy must not keep that surplus.
    const auto loaded = load(R"(
        def.three = {"a", "b", "c"}
        def.holes = {1, 2, nil, 4, x = 5}
        def.grown = {}
        for i = 1, 1000 do def.grown[i] = i end)");
    ASSERT_TRUE(loaded) << loaded.failure().message;
    for (const auto* name : {"three", "grown"}) {
        const auto& items = loaded->def[name].table()->items();
        EXPECT_EQ(items.capacity(), items.size()) << name;
    }
    const Table& holes = *loaded->def["holes"].table();
    // The items end before the first hole. The 4 behind it is still found, under its key.
    EXPECT_THAT(holes.items(), ElementsAre(Value(1), Value(2)));
    EXPECT_EQ(holes.get(4), Value(4));
    EXPECT_LE(holes.items().capacity(), 4U);
}

// A chain of weak keys takes a collection a time that grows with its square, and no budget can interrupt that.
TEST_F(Modules, CannotMakeATableWeakAfterTheEvent) {
    for (const char* table : {"setmetatable({}, {})", "Vector2"}) {
        // The mode is set on a metatable that is already in use. Nothing but t refers to the new
        // key, so with weak keys the collections that the garbage brings about would remove it and
        // next would give nil. The "table" expected is the type of that key.
        EXPECT_EQ(run(std::string("local t = ") + table + R"(
            getmetatable(t).__mode = "k"
            t[{}] = true
            for i = 1, 100000 do local garbage = {} end
            return type(next(t, "new")))"),
                  "table");
    }
}

TEST_F(Modules, MayMakeMoreGarbageThanMemoryHolds) {
    // Far more than 1 MiB is allocated in total but very little is alive at any moment, so memory
    // that is collected must be given back to the budget.
    const auto result = sandbox({.memoryBytes = 1 << 20}).runLine("for i = 1, 100000 do local t = {i, 'a' .. i} end");
    EXPECT_TRUE(result) << result.failure().message;
}

TEST_F(Modules, LeaveOutWhatIsNotDataWithItsPath) {
    const auto loaded = load("def.list = {{call = print, n = 1}}; def.keys = {[{}] = 1}");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->def["list"][1]["n"], Value(1));
    // The warnings follow the order of the keys, not of the assignments: def.keys comes before
    // def.list although the script sets it later.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("def.keys: a key"), HasSubstr("def.list[1].call: a function")));
}

TEST_F(Modules, ErrorsNameFileAndLine) {
    // This is where '../../../secret' leads from the scripts folder, so the refusals below are not
    // just a file that cannot be found.
    folder.write("secret.lua", "def.secret = true");
    write("compiled", "\x1bLua");
    write("broken", "\n\n\ndef = = 1");
    // The link lies inside the package but its target does not, and the target is what decides.
    std::filesystem::create_symlink(folder / "secret.lua", folder / "pack/scripts/data/link.lua");
    for (const char* code :
         {"def.a.b = 1", "x = = 1", "error({})", "error('plain', 0)", "require 'missing'", "require '../../../secret'",
          "require 'pack/../secret'", "require 'link'", "require 'common/scripts/core'", "require 'package.lua\\0'",
          "io.open('x')", "local function f() return 1 + f() end f()"}) {
        EXPECT_THAT(load(std::string("\n") + code).failure().message, HasSubstr("pack/scripts/data/package.lua:2:"))
            << code;
    }
    EXPECT_THAT(load("require 'broken'").failure().message, HasSubstr("pack/scripts/data/broken.lua:4:"));
    EXPECT_EQ(run("local f = coroutine.wrap(function() error('in co') end) f()"), "line:1: in co");
    EXPECT_EQ(run("local f = coroutine.wrap(function() error('bare', 0) end)\n f()"), "line:2: bare");
    EXPECT_THAT(load("require 'compiled'").failure().message, HasSubstr("bytecode"));
}

TEST_F(Modules, SeeNothingImpure) {
    for (const std::string name : {"io", "os", "package", "debug", "load", "loadfile", "dofile", "collectgarbage",
                                   "math.random", "string.dump", "('').dump"}) {
        EXPECT_EQ(run("return " + name), "nil") << name;
    }
}

TEST_F(Modules, CannotOutlastTheirBudget) {
    const std::string spin = "function() while true do end end";
    // The handler runs when the block is left, also through an error, so stopping the main loop
    // starts another endless one that has to be stopped too.
    const std::string closing = "local x <close> = setmetatable({}, {__close = " + spin + "}) ";
    // The keys are the powers of two from 1 to 2^61. For such a table Lua's # may give any border,
    // even 2^61, and table.remove would then shift that many items. If the border is small the
    // removal ends quickly and the error call ends the script.
    const std::string sparse = "local t = {} for i = 61, 0, -1 do t[1 << i] = 1 end ";
    // Some cases catch the error that stops them, with pcall, xpcall or a coroutine, and must gain
    // no further time by it. Others spend their time inside one library call, where counting Lua
    // instructions sees nothing: the pattern of twenty 'a*' backtracks, and (''):rep(1 << 62)
    // loops without ever using memory.
    const std::string cases[] = {
        "while true do end",
        "while true do pcall(" + spin + ") end",
        "while true do xpcall(" + spin + ", " + spin + ") end",
        "xpcall(error, " + spin + ")",
        closing + "while true do end",
        "while true do coroutine.resume(coroutine.create(" + spin + ")) end",
        "coroutine.wrap(function() " + closing + "while true do end end)()",
        "setmetatable({}, {__gc = " + spin + "})",
        "local t = {} while true do t[#t + 1] = {} end",
        "local s = 'x' while true do pcall(function() s = s .. s end) end",
        "('x'):rep(1 << 40)",
        "(''):rep(1 << 62)",
        "('a'):rep(100):find(('a*'):rep(20) .. 'b')",
        "('a'):rep(40):match(('[a]?'):rep(40) .. ('a'):rep(40))",
        "('a'):rep(1e5):gsub('.-b', '')",
        "('('):rep(1e5):gmatch('%b()')()",
        "('a'):rep(1e5):find(('a'):rep(5e4) .. 'b', 1, true)",
        "table.move({}, 1, 1 << 60, 2)",
        "table.concat(setmetatable({}, {__index = table.concat}), '', 1, 1 << 60)",
        "table.insert(setmetatable({}, {__len = function() return 1 << 60 end}), 1, 0)",
        "table.sort(setmetatable({}, {__len = function() return 1 << 30 end}), rawequal)",
        sparse + "table.remove(t, 1) error('the border was small')",
        "local t = {} for i = 1, 2e4 do t[i] = i end while true do next(t) end",
    };
    for (const std::string& code : cases) {
        write("package", "\ndo end; " + code);
        const Result<> ran = sandbox({.steps = 500'000, .memoryBytes = 4 << 20}).runModule("package");
        EXPECT_THAT(ran.failure().message, HasSubstr("package.lua:2:")) << code;
    }
}

// Lua fails a block that is too large to grant without asking where.
TEST_F(Modules, ABlockTooLargeToGrantNamesItsLine) {
    const std::string bigText = "local s = ('x'):rep(1e5) ";
    // Each call asks for one block well beyond the 1 MiB limit: pack pads to 400000000 bytes, gsub
    // replaces 100000 characters by 100000 each, and concat joins 100 texts of 100000. The table
    // holds the same text 100 times, which costs little until concat copies it.
    for (const std::string& code : {std::string("string.pack('c400000000', '')"), bigText + "s:gsub('.', s)",
                                    bigText + "local t = {} for i = 1, 100 do t[i] = s end table.concat(t)"}) {
        write("big", "\n\n" + code);
        const Result<> ran = sandbox({.memoryBytes = 1 << 20}).runModule("big");
        EXPECT_THAT(ran.failure().message, testing::StartsWith("pack/scripts/data/big.lua:3: the script uses too much"))
            << code;
    }
}

TEST_F(Modules, ErrorsWithoutALineSayWhatWasRead) {
    // The parentheses nest deeper than Lua's parser allows. That error has no line, so the message
    // names the file alone, and it must be the nested file rather than the one requiring it.
    write("nested", "x = " + std::string(300, '(') + "1" + std::string(300, ')'));
    write("package", "\nrequire 'nested'");
    EXPECT_THAT(sandbox().runModule("package").failure().message,
                testing::StartsWith("pack/scripts/data/nested.lua: "));

    // The definitions fit while the module runs, but not once they are read out of it.
    Sandbox small = sandbox({.memoryBytes = 4 << 20});
    ASSERT_TRUE(small.setGlobals(Table::record({{"def", Table::make()}})));
    write("package", "local t = {} for i = 1, 100000 do t[i] = i end def.big = t");
    ASSERT_TRUE(small.runModule("package"));
    // Reading the globals out has its own failure, which names the path of the value instead of a
    // line.
    EXPECT_EQ(small.globals({"def"}).failure().message, "def.big: the script uses too much memory");
}

TEST_F(Modules, SlowInstructionsAndRepeatedTextsAreBoundedToo) {
    // The step limit is out of reach, so only the processor time can end the loop below. There a
    // single comparison walks through a million characters.
    Sandbox bounded = sandbox({.steps = 1'000'000'000'000, .memoryBytes = 16 << 20, .processorSeconds = 0.2});
    // The line fails, yet its global a stays and serves the next two lines.
    EXPECT_THAT(bounded.runLine("a = ('x'):rep(1e6); while a <= a do end").failure().message, HasSubstr("too long"));
    // A text that the result holds many times is kept once, as in Lua; texts that differ count each.
    const auto repeated = bounded.runLine("local t = {}; t.t = t; for i = 1, 99 do t[i] = a end return t");
    ASSERT_TRUE(repeated) << repeated.failure().message;
    EXPECT_EQ(repeated->table()->items().size(), 99u);
    // Equal addresses show that items 1 and 99 share one text. Copied 99 times, it would take
    // about 99 MB against a limit of 16 MiB.
    EXPECT_EQ(repeated->table()->at(1).text()->data(), repeated->table()->at(99).text()->data());
    dismantle(*repeated);
    EXPECT_THAT(bounded.runLine("local t = {}; for i = 1, 99 do t[i] = a .. i end return t").failure().message,
                HasSubstr("memory"));
}

TEST_F(Modules, TheGuardedLibrariesStillWork) {
    // The trailing nil after gsub drops its second result, the count, which match would take as a
    // start position. In '%5.1f%%p' the %% is a literal percent sign, so the p must not be taken
    // for the conversion that prints addresses. In the coroutine case f(1) yields 1 and f(2)
    // resumes with 2, giving 1 + 2 = 3 and the text "13". The last case clears fields during the
    // walk, which Lua permits.
    const std::pair<const char*, const char*> cases[] = {
        {"return ('  a b '):match('^%s*(.-)%s*$')", "a b"},
        {"return select('#', ('field,'):rep(30):match(('([^,]*),'):rep(30):gsub('^', '^'), nil))", "30"},
        {"local n = 0 for w in ('word '):rep(1e4):gmatch('%f[%w]%w+') do n = n + 1 end return n", "10000"},
        {"return ('%5.1f%%p %s'):format(1.25, setmetatable({}, {__tostring = function() return 'me' end}))",
         "  1.2%p me"},
        {"local t = {3, 1, 2} table.sort(t, function(a, b) return a > b end) table.insert(t, 1, 4) "
         "table.remove(t, 2) return table.concat(t)",
         "421"},
        {"local t = {5, 4, 3, 2, 1} table.sort(t, function() return true end) return #t", "5"},
        {"local f = coroutine.wrap(function(a) return a + coroutine.yield(a) end) return f(1) .. f(2)", "13"},
        {"return select(2, xpcall(error, function(e) return e .. '!' end, 'no'))", "no!"},
        {"local t = {a = 1, b = 2, c = 3} for k in pairs(t) do t[k] = nil; next(t) end return next(t)", "nil"},
    };
    for (const auto& [line, result] : cases) EXPECT_EQ(run(line), result) << line;
}

TEST_F(Modules, GiveTheSameResultsInEveryRun) {
    // Each value is the place its key must take: numbers by size, then texts, then booleans, then
    // the table made first and the function made second. The last entry, 2, sits at key 1, between
    // 0.5 and 7.
    EXPECT_EQ(run(R"(local first, second, seen = {}, function() end, {}
        for _, v in pairs {[second] = 8, z = 5, [true] = 6, [first] = 7, b = 4, [7] = 3, [0.5] = 1, 2} do
            seen[#seen + 1] = v
        end
        return table.concat(seen))"),
              "12345678");
    const std::string addresses = "return tostring({}) .. ('%s %s'):format(print, coroutine.running())";
    const Sandbox movesTheHeap = sandbox();
    EXPECT_EQ(run(addresses), run(addresses));
    // Objects are shown by numbers instead of addresses, with 0 for print, so separate sandboxes
    // give the same text.
    EXPECT_THAT(run(addresses), testing::MatchesRegex("table: [0-9]+function: 0 thread: [0-9]+"));
    EXPECT_THAT(run("return ('%8p'):format('text')"), HasSubstr("addresses"));
}

TEST_F(Modules, ConstructorsGivePlainRecords) {
    // Missing components of a vector become 0, and so does the text '3', which is not converted.
    // The angle 2 * pi / 3 gives the quaternion w = cos(60°) = 0.5 and y = sin(60°), about 0.866.
    const std::pair<const char*, const char*> cases[] = {
        {"Vector2(1, 2)", "x=1 y=2"},
        {"Vector3(5)", "x=5 y=0 z=0"},
        {"Vector3:new({1, y = 2, z = '3'})", "x=1 y=2 z=0"},
        {"Vector4.new(Vector3.forward)", "w=0 x=0 y=0 z=-1"},
        {"Quaternion()", "w=1 x=0 y=0 z=0"},
        {"Quaternion(1, 0, 0, -1.5)", "w=-1.5 x=1 y=0 z=0"},
        {"Quaternion({0, 1, 0}, math.pi * 2 / 3)", "w=0.5 x=0 y=0.866025 z=0"},
        {"Color(1, 0, 0)", "b=0 g=0 r=1"},
        {"Color.grey", "a=1 b=0.5 g=0.5 r=0.5"},
        {"SRT(Vector3(1, 2, 3)).position", "x=1 y=2 z=3"},
        {"SRT(Vector3(1, 2, 3)).scale", "x=1 y=1 z=1"},
        {"persp(60, 1, 9)", "fov=60 type=persp zfar=9 znear=1"},
        {"ortho(1, 2, 3, 4, 5, 6)", "bottom=3 left=1 right=2 top=4 type=ortho zfar=6 znear=5"},
        {"version('2.3.45')", "majorVersion=2 minorVersion=3 patchVersion=45 versionString=2.3.45"},
        {"{C_ANY, DT_360, align.center}", "1=-1 2=2 3=4"},
    };
    for (const auto& [expression, fields] : cases) {
        // The fields come out in alphabetical order because pairs has a fixed order. %g prints 1
        // and 1.0 alike, so the expected text does not depend on the kind of number.
        EXPECT_EQ(run(std::string("local out = {} for k, v in pairs(") + expression + R"() do
                out[#out + 1] = k .. "=" .. (math.type(v) and ("%g"):format(v) or v)
            end return table.concat(out, " "))"),
                  fields);
    }
}

TEST_F(Modules, LinesShareGlobalsAndEachHasAFreshBudget) {
    Sandbox console = sandbox({.steps = 100'000, .memoryBytes = 1 << 20});
    // The assignment survives the failure of its line, which is why n + 1 gives 42 two lines
    // later.
    EXPECT_FALSE(console.runLine("n = 41; while true do end"));
    EXPECT_FALSE(console.runLine("local s = 'x' while true do s = s .. s end"));
    EXPECT_EQ(*console.runLine("return n + 1"), Value(42));
    EXPECT_THAT(toText(*console.runLine("return print")), HasSubstr("function"));
    EXPECT_FALSE(console.checkLine("return +"));
    // Checking only compiles the line: error() would fail if it ran.
    EXPECT_TRUE(console.checkLine("error()"));
}

}  // namespace
}  // namespace devhost
