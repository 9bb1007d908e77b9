// Any text as a save, restored into a running story that then plays on and saves again.

#include <random>

#include "generator/values.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "support/check.hpp"
#include "support/specimen.hpp"
#include "support/trial.hpp"

using namespace storyrt;
using namespace storyrt::fuzz;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Most changes to bytes only break the syntax, so most changes are made to the values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const auto save = table_text::read(asText(data, size));
    if (!save || seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::minstd_rand random(seed);
    std::string noise(64, 0);
    for (char& byte : noise) byte = static_cast<char>(random() >> 8);
    Choices choices(noise);
    // More often than not in one of the large records, the camera rig's or the audio's.
    const Value& part = (*save)[6 + choices.below(2)][2];
    damage(choices.oneIn(3) ? *save : part, choices, false);

    const auto text = table_text::val_to_str(*save);
    if (!text || text->size() > maxSize) return size;
    std::copy(text->begin(), text->end(), data);
    return text->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What is no table text never gets as far as the story, and has a fuzzer of its own.
    if (!table_text::read(asText(data, size))) return 0;

    Trial trial({.display = size % 2 == 0 ? host::DT_HHD : host::DT_HMD});
    trial.startSpecimen();
    const auto written = replaceFile(specimen().scratch().work() / "saves/input.dat", asText(data, size));
    check(static_cast<bool>(written), written.failure().message);

    Saves& saves = trial.story().saves();
    if (!saves.restore("input")) return 0;
    trial.frames(8);
    trial.frames(3, 0.4);
    check(!saves.quickSave() || saves.quickLoad(), "a save that was written can be restored");
    return 0;
}
