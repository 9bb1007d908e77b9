// Any lines as commands of the editor link, with a frame of the running story after each.

#include "support/check.hpp"
#include "support/trial.hpp"

using namespace storyrt;
using namespace storyrt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Trial trial({.settings = {{"win32", "true"}}});
    trial.startSpecimen();
    for (std::string_view rest = asText(data, size); !rest.empty() && !trial.isOverdue();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        trial.engine().command(line);
        trial.story().rpc().getAudioEmitter(line);
        trial.story().rpc().restoreCheckpoint(std::string(line));
        trial.frames(1);
    }
    // The thumbnail draws with the edited flags, and the restart reads the edited definitions.
    trial.story().rpc().quickSave();
    trial.story().rpc().quickLoad();
    trial.frames(6);
    return 0;
}
