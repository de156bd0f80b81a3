#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// How a search reads its text: literally or as a regular expression, with or
// without letter case, anywhere or as a whole word only.
struct SearchOptions {
    bool regex = false;
    bool matchCase = false;
    bool wholeWord = false;
};

// A search text or replacement that cannot be used (a bad regular expression,
// a reference to a group it lacks), or an expression that needs more
// backtracking than any project text can justify. The message names the problem.
struct PatternError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes [begin, end) of a text.
struct Span {
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const Span&) const = default;
};

// No time limit: a search that runs until it is done.
inline constexpr std::chrono::steady_clock::time_point kNoDeadline =
    std::chrono::steady_clock::time_point::max();

// A compiled search. A text that is not valid UTF-8 (an old file's name in
// Windows-1250, the game's Polish code page) is read as Windows-1250, as the
// reports show it, so "łódź" finds it; spans are still bytes of the text as
// held. A search text that is not UTF-8 (typed in a Windows-1250 terminal)
// is read the same way. Matching is bounded: an expression that backtracks
// without end stops with a PatternError instead of hanging or overflowing.
class Pattern {
public:
    // Throws PatternError for an empty search text or an expression that does not compile.
    Pattern(std::string_view text, SearchOptions options);
    ~Pattern();
    Pattern(Pattern&&) noexcept;
    Pattern& operator=(Pattern&&) noexcept;

    // The matches in the text, left to right and not overlapping. A match of
    // no characters is never reported (nor replaced): `x*` finds only the x's.
    std::vector<Span> find(std::string_view text) const;
    // The same, stopping between two matches once `until` has passed or
    // `maxCount` matches are found: false when it stopped before the end.
    bool find(std::string_view text, std::chrono::steady_clock::time_point until, size_t maxCount,
              std::vector<Span>& out) const;
    bool matches(std::string_view text) const;

    // The text with the matches replaced; with `only`, just the match that
    // begins there. In a regular expression's replacement $0 to $99 and ${n}
    // stand for groups and $$ for "$"; otherwise the replacement is literal.
    // A text that is not UTF-8 comes back as UTF-8 (as it was read). The
    // replacing stops once the result is longer than `maxBytes` (that
    // result is returned, too long for any field), so that no replacement
    // can grow without bound; nullopt when `until` passed first.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replaceAt(std::string_view text, std::string_view replacement, size_t only) const;
    std::optional<std::string> replace(std::string_view text, std::string_view replacement, size_t maxBytes,
                                       std::chrono::steady_clock::time_point until) const;

    // Throws PatternError when the replacement names a group the expression lacks.
    void checkReplacement(std::string_view replacement) const;

    const SearchOptions& options() const { return options_; }

private:
    struct Compiled;
    std::optional<std::string> substitute(std::string_view text, std::string_view replacement,
                                          const size_t* only, size_t maxBytes,
                                          std::chrono::steady_clock::time_point until) const;
    SearchOptions options_;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace sl
