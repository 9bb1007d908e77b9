/*
 * Decides whether a path that content wants to write would hit a protected one. Protected paths
 * are resolved once, when added, and kept as plain text; the queried path is resolved at each call
 * into a `Pattern`. From there on all comparisons are between strings.
 */
#include "storyrt/foundation/protected_paths.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace storyrt {
namespace {

namespace fs = std::filesystem;

/// As the system follows links, more than it would.
constexpr int mostLinks = 40;

/// Follows each link on the way, also one that leads to nothing yet, as a writer would create it there.
fs::path followLinks(const fs::path& path, int& linksLeft) {
    std::error_code ignored;
    fs::path done = fs::absolute(path, ignored).root_path();
    for (const fs::path& step : fs::absolute(path, ignored).relative_path()) {
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // Links before this step are already replaced, so ".." leaves the real folder: with
            // `/a/link` leading to `/b/c`, `/a/link/..` becomes `/b`.
            done = done.parent_path();
            continue;
        }
        done /= step;
        // The count is shared with the recursive calls, so links that lead in a circle come to an
        // end. Once it is used up, further steps are kept as they are written.
        if (linksLeft > 0 && fs::is_symlink(done, ignored)) {
            --linksLeft;
            const fs::path target = fs::read_symlink(done, ignored);
            // A relative target counts from the folder that holds the link: `/s/l` leading to
            // `../t/x` gives `/t/x`.
            done = followLinks(target.is_absolute() ? target : done.parent_path() / target, linksLeft);
        }
    }
    return done;
}

std::string resolved(const std::string& path) {
    int linksLeft = mostLinks;
    return followLinks(path.empty() ? "." : path, linksLeft).string();
}

std::size_t leadingDigits(std::string_view text) {
    const auto end = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    return static_cast<std::size_t>(end - text.begin());
}

/// The paths that a capture path stands for: `before`, a number of at least `digits` digits, then `after`.
struct Pattern {
    std::string before;
    std::size_t digits = 0;
    std::string after;
    bool numbered = false;

    explicit Pattern(const std::string& path) {
        const std::size_t open = path.find("[#");
        // Without a "[#" the missing position carries over into `close`, so the next test covers
        // both no marker and an unclosed one. Such a path is taken literally.
        const std::size_t close = open == std::string::npos ? open : path.find_first_not_of('#', open + 1);
        if (close == std::string::npos || path[close] != ']') {
            before = resolved(path);
            return;
        }
        // Only the part before the number can hold links that exist; the rest is resolved as text.
        const std::string head = path.substr(0, open);
        const std::size_t slash = head.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : head.substr(0, slash);
        // In the folder `/w`, with no links on the way, `shots/a[###].png` gives `/w/shots/a`, 3
        // digits and `.png`.
        before = resolved(folder) + "/" + head.substr(slash == std::string::npos ? 0 : slash + 1);
        digits = close - open - 1;
        after = fs::path(path.substr(close + 1)).lexically_normal().string();
        numbered = true;
    }

    bool names(std::string_view path) const {
        if (!numbered) return path == before;
        // The length test keeps `before` and `after` from overlapping in a short path, which would
        // make the length of the number below wrap around.
        if (path.size() < before.size() + after.size() || !path.starts_with(before) || !path.ends_with(after)) {
            return false;
        }
        const auto number = path.substr(before.size(), path.size() - before.size() - after.size());
        // With 3 digits, `012` and `0012` match, but `12` does not.
        return number.size() >= digits && leadingDigits(number) == number.size();
    }

    /// Whether one of its paths begins with `prefix`.
    bool namesBelow(std::string_view prefix) const {
        // A prefix no longer than `before` is decided by `before` alone. So is a path without a
        // number, which is its only path.
        if (!numbered || before.size() >= prefix.size()) return before.starts_with(prefix);
        if (!prefix.starts_with(before)) return false;
        const auto rest = prefix.substr(before.size());
        const std::size_t number = leadingDigits(rest);
        // The prefix stops within the number, and some number continues any digits: `/w/shots/a1`
        // is met by `a100.png`.
        if (number == rest.size()) return true;
        // The prefix goes on past the number, so that must be long enough and the remainder must
        // begin `after`: `012.p` fits 3 digits and `.png`.
        return number >= std::max<std::size_t>(digits, 1) && std::string_view(after).starts_with(rest.substr(number));
    }
};

}  // namespace

void ProtectedPaths::addFile(const std::string& path) {
    entries_.push_back({resolved(path), false});
}

void ProtectedPaths::addFolder(const std::string& path) {
    // The slash keeps `/w/saves` from also covering `/w/saves2`.
    entries_.push_back({resolved(path) + "/", true});
}

void ProtectedPaths::addFiles(const std::string& folder, std::string_view namePrefix) {
    entries_.push_back({resolved(folder) + "/" + std::string(namePrefix), true});
}

std::optional<std::string> ProtectedPaths::overwrittenBy(const std::string& path) const {
    const Pattern pattern(path);
    for (const Entry& entry : entries_) {
        // The first match in the order of adding is the one reported.
        if (entry.isPrefix ? pattern.namesBelow(entry.resolved) : pattern.names(entry.resolved)) {
            return entry.isPrefix && !entry.resolved.ends_with('/') ? entry.resolved + "*" : entry.resolved;
        }
    }
    return std::nullopt;
}

}  // namespace storyrt
