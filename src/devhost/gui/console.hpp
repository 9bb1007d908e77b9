#pragma once

#include <memory>

#include "devhost/modules/require.hpp"
#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/host/console.hpp"

namespace devhost {

class Sandbox;

/// Runs lines in a `Sandbox` of its own, each with a fresh budget. Globals stay from one line to the next.
class Console final : public host::Console {
public:
    /// Lines know the record `platform` as `Platform`.
    Console(ModuleSource source, Value platform, storyrt::LogSink& log);
    ~Console() override;

    std::string_view language() const override { return "Lua"; }
    Result<Value> run(std::string_view line, storyrt::Table* sandbox) override;

private:
    ModuleSource source_;
    Value platform_;
    storyrt::LogSink& log_;
    /// Made for the first line.
    std::unique_ptr<Sandbox> interpreter_;
    /// The tables that lines have handed out, which may hold each other.
    storyrt::TablePtr handedOut_ = storyrt::Table::make();
};

}  // namespace devhost
