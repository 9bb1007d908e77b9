#include "devhost/services/system.hpp"

namespace devhost {

void System::beginFrame(std::int64_t frame) {
    randomState_ = static_cast<std::uint64_t>(frame);
}

Handle<host::ResourceGroup> System::createResourceGroup(std::string_view id) {
    return &resources_.createGroup(id);
}

void System::reset() {
    ++state.resets;
    resources_.unload();
    if (onReset) onReset();
}

void System::exit(std::string_view message) {
    state.exited = true;
    calls_.add({"exit", std::string(message)});
    log_.message("Exit: " + std::string(message));
}

void System::viewUrl(std::string_view url) {
    calls_.add({"viewUrl", std::string(url)});
    log_.message("View URL: " + std::string(url));
}

// SplitMix64, which gives unrelated numbers from neighbouring seeds.
double System::random() {
    std::uint64_t bits = randomState_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void System::setNiceness(int main, int workers) {
    if (features_.offers(Feature::Niceness)) state.niceness = {main, workers};
}

}  // namespace devhost
