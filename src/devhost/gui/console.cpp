/*
 * Runs lines of Lua in one interpreter, made when the first line comes, and keeps hold of the
 * tables that leave it so that the destructor can take them apart.
 */
#include "devhost/gui/console.hpp"

#include "devhost/modules/sandbox.hpp"

namespace devhost {

using storyrt::Table;

Console::Console(ModuleSource source, Value platform, storyrt::LogSink& log)
    : source_(std::move(source)), platform_(std::move(platform)), log_(log) {}

Console::~Console() {
    dismantle(handedOut_);
}

Result<Value> Console::run(std::string_view line, Table* sandbox) {
    if (!interpreter_) {
        interpreter_ = std::make_unique<Sandbox>(source_, log_);
        if (const auto set = interpreter_->setGlobals(Table::record({{"Platform", platform_}})); !set) {
            return Value(set.failure().message);
        }
    }
    // A line that fails this check comes back as a failure, but an error while running comes back
    // as a value that holds its message.
    if (const auto compiled = interpreter_->checkLine(line); !compiled) return compiled.failure();

    Value environment = sandbox ? Table::make(*sandbox) : nullptr;
    const Result<Value> result = interpreter_->runLine(line, sandbox ? &environment : nullptr);
    // Copied back even if the line failed, so the caller sees what it changed before the error.
    if (sandbox) {
        *sandbox = *environment.table();
        handedOut_->append(environment);
    }
    if (!result) return Value(result.failure().message);
    if (result->table()) handedOut_->append(*result);
    return *result;
}

}  // namespace devhost
