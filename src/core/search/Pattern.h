#pragma once

#include <cstddef>
#include <memory>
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

// A compiled search. Texts are UTF-8 where they can be; bytes that are not
// valid UTF-8 (an old Windows-1250 name) never match anything but themselves
// in a literal search. Matching is bounded: an expression that backtracks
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
    bool matches(std::string_view text) const;

    // The text with the matches replaced; with `only`, just the match that
    // begins there. In a regular expression's replacement $0 to $99 and ${n}
    // stand for groups and $$ for "$"; otherwise the replacement is literal.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replaceAt(std::string_view text, std::string_view replacement, size_t only) const;

    // Throws PatternError when the replacement names a group the expression lacks.
    void checkReplacement(std::string_view replacement) const;

    const SearchOptions& options() const { return options_; }

private:
    struct Compiled;
    std::string substitute(std::string_view text, std::string_view replacement, const size_t* only) const;
    SearchOptions options_;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace sl
