#include "core/search/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "core/util/Text.h"

#include <cstdint>

namespace sl {

namespace {

// One call may take this many steps of backtracking: far above anything a
// sensible expression needs on a name or a dialogue line, far below what an
// exponential one would take (it fails fast instead of hanging the editor).
constexpr uint32_t kMatchLimit = 200000;
constexpr uint32_t kDepthLimit = 4000;
constexpr uint32_t kHeapLimitKiB = 8192;
constexpr size_t kMaxPatternBytes = 16384;

std::string compileMessage(int code, size_t offset) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return "bad regular expression at character " + std::to_string(offset + 1) + ": " +
           reinterpret_cast<const char*>(buffer);
}

// Every byte that the expression syntax could read as more than itself gets a
// backslash (control bytes as \x{..}), so a search text matches literally.
std::string literalPattern(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x{";
            out += hex[u >> 4];
            out += hex[u & 15];
            out += '}';
        } else if (u < 0x80 &&
                   !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// A piece of a replacement: literal text, or a group's text.
struct Piece {
    std::string text;
    int group = -1;
};

std::vector<Piece> parseReplacement(std::string_view r, bool regex, uint32_t groups) {
    std::vector<Piece> pieces;
    if (!regex) {
        pieces.push_back({std::string(r), -1});
        return pieces;
    }
    std::string literal;
    auto flush = [&] {
        if (!literal.empty())
            pieces.push_back({std::move(literal), -1});
        literal.clear();
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i] != '$' || i + 1 >= r.size()) {
            literal += r[i];
            continue;
        }
        size_t j = i + 1;
        int group = -1;
        if (r[j] == '$') {
            literal += '$';
            i = j;
            continue;
        }
        if (isDigit(r[j])) {
            group = r[j] - '0';
            if (j + 1 < r.size() && isDigit(r[j + 1]) &&
                group * 10 + (r[j + 1] - '0') <= static_cast<int>(groups))
                group = group * 10 + (r[++j] - '0');
        } else if (r[j] == '{') {
            size_t k = j + 1;
            int n = 0;
            while (k < r.size() && isDigit(r[k]) && n < 1000)
                n = n * 10 + (r[k++] - '0');
            if (k == j + 1 || k >= r.size() || r[k] != '}')
                throw PatternError("the replacement's \"${\" needs a group number and \"}\"");
            group = n;
            j = k;
        } else {
            literal += '$';
            continue;
        }
        if (group > static_cast<int>(groups))
            throw PatternError("the replacement names group " + std::to_string(group) +
                               " but the expression has " + std::to_string(groups));
        flush();
        pieces.push_back({{}, group});
        i = j;
    }
    flush();
    return pieces;
}

} // namespace

struct Pattern::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    uint32_t groups = 0;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Pattern::Pattern(std::string_view text, SearchOptions options) : options_(options) {
    if (text.empty())
        throw PatternError("nothing to search for");
    if (text.size() > kMaxPatternBytes)
        throw PatternError("the search text is longer than " + std::to_string(kMaxPatternBytes) + " bytes");
    const uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C |
                           (options.matchCase ? 0u : PCRE2_CASELESS);
    // Typed in a terminal that is not UTF-8: read as the texts are.
    const std::string typed = isValidUtf8(text) ? std::string(text) : windows1250ToUtf8(text);
    const std::string own = options.regex ? typed : literalPattern(typed);
    auto compile = [&](const std::string& source, size_t shift) {
        int code = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* c = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), flags,
                                      &code, &offset, nullptr);
        if (!c)
            throw PatternError(compileMessage(code, offset >= shift ? offset - shift : 0));
        return c;
    };
    // The expression alone first, so that the word wrapping cannot turn a bad
    // one ("a)(b") into a good one, and errors point into what was typed.
    pcre2_code* alone = compile(own, 0);
    auto compiled = std::make_unique<Compiled>();
    if (options.wholeWord) {
        pcre2_code_free(alone);
        compiled->code = compile("(?<!\\w)(?:" + own + ")(?!\\w)", 10);
    } else {
        compiled->code = alone;
    }
    pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &compiled->groups);
    // Faster where the machine code compiler is there; the interpreter otherwise.
    pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);
    compiled->context = pcre2_match_context_create(nullptr);
    if (!compiled->context)
        throw std::bad_alloc();
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    pcre2_set_depth_limit(compiled->context, kDepthLimit);
    pcre2_set_heap_limit(compiled->context, kHeapLimitKiB);
    compiled_ = std::move(compiled);
}

Pattern::~Pattern() = default;
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;

namespace {

struct MatchData {
    pcre2_match_data* data;
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (!data)
            throw std::bad_alloc();
    }
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
};

// The next non-empty match at or after `from`; false when there is none.
bool nextMatch(const pcre2_code* code, pcre2_match_context* context, std::string_view text, size_t from,
               pcre2_match_data* md) {
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from,
                               PCRE2_NOTEMPTY, md, context);
    if (rc == PCRE2_ERROR_NOMATCH)
        return false;
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT ||
        rc == PCRE2_ERROR_JIT_STACKLIMIT)
        throw PatternError("the regular expression needs too much backtracking; make it more specific");
    if (rc < 0) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(rc, buffer, sizeof buffer);
        throw PatternError(std::string("the search failed: ") + reinterpret_cast<const char*>(buffer));
    }
    return true;
}

} // namespace

namespace {

// A text that is not UTF-8, as it is searched: converted from Windows-1250,
// with the byte of the held text that each converted byte came from.
struct Decoded {
    std::string text;
    std::vector<uint32_t> origin; // one more than text: the end maps to the end
    explicit Decoded(std::string_view held) : text(windows1250ToUtf8(held)) {
        origin.reserve(text.size() + 1);
        size_t from = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // A converted character starts at every byte that is not a continuation byte.
            if (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                ++from;
            origin.push_back(static_cast<uint32_t>(from));
        }
        origin.push_back(static_cast<uint32_t>(held.size()));
    }
};

bool passed(std::chrono::steady_clock::time_point until) {
    return until != kNoDeadline && std::chrono::steady_clock::now() >= until;
}

} // namespace

std::vector<Span> Pattern::find(std::string_view text) const {
    std::vector<Span> out;
    find(text, kNoDeadline, static_cast<size_t>(-1), out);
    return out;
}

bool Pattern::find(std::string_view text, std::chrono::steady_clock::time_point until, size_t maxCount,
                   std::vector<Span>& out) const {
    std::optional<Decoded> decoded;
    std::string_view searched = text;
    if (!isValidUtf8(text)) {
        decoded.emplace(text);
        searched = decoded->text;
    }
    MatchData md(compiled_->code);
    size_t from = 0, count = 0;
    while (from <= searched.size()) {
        if (passed(until))
            return false;
        if (!nextMatch(compiled_->code, compiled_->context, searched, from, md.data))
            break;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
        if (ov[0] < ov[1]) {
            // Only a match beyond the count stops the search: exactly that many is a whole result.
            if (count++ >= maxCount)
                return false;
            out.push_back(decoded ? Span{decoded->origin[ov[0]], decoded->origin[ov[1]]}
                                  : Span{ov[0], ov[1]});
        }
        // Always forward, even after an empty match that \K might make.
        from = ov[1] > from ? ov[1] : from + 1;
    }
    return true;
}

bool Pattern::matches(std::string_view text) const {
    MatchData md(compiled_->code);
    if (!isValidUtf8(text))
        return nextMatch(compiled_->code, compiled_->context, Decoded(text).text, 0, md.data);
    return nextMatch(compiled_->code, compiled_->context, text, 0, md.data);
}

void Pattern::checkReplacement(std::string_view replacement) const {
    (void)parseReplacement(replacement, options_.regex, compiled_->groups);
}

std::string Pattern::replace(std::string_view text, std::string_view replacement) const {
    return *substitute(text, replacement, nullptr, static_cast<size_t>(-1), kNoDeadline);
}

std::string Pattern::replaceAt(std::string_view text, std::string_view replacement, size_t only) const {
    return *substitute(text, replacement, &only, static_cast<size_t>(-1), kNoDeadline);
}

std::optional<std::string> Pattern::replace(std::string_view text, std::string_view replacement,
                                            size_t maxBytes,
                                            std::chrono::steady_clock::time_point until) const {
    return substitute(text, replacement, nullptr, maxBytes, until);
}

std::optional<std::string> Pattern::substitute(std::string_view text, std::string_view replacement,
                                               const size_t* only, size_t maxBytes,
                                               std::chrono::steady_clock::time_point until) const {
    const std::vector<Piece> pieces = parseReplacement(replacement, options_.regex, compiled_->groups);
    const std::string_view held = text;
    std::optional<Decoded> decoded;
    if (!isValidUtf8(text)) {
        decoded.emplace(text);
        text = decoded->text;
    }
    bool replaced = false;
    // `only` is a byte of the held text; a converted one begins at the first byte that came from it.
    auto heldOffset = [&](size_t i) { return decoded ? size_t{decoded->origin[i]} : i; };
    MatchData md(compiled_->code);
    std::string out;
    size_t from = 0, copied = 0;
    while (from <= text.size()) {
        if (passed(until))
            return std::nullopt;
        if (!nextMatch(compiled_->code, compiled_->context, text, from, md.data))
            break;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
        const size_t begin = ov[0], end = ov[1];
        if (begin < end && (!only || *only == heldOffset(begin))) {
            replaced = true;
            out.append(text, copied, begin - copied);
            for (const Piece& p : pieces) {
                if (p.group < 0) {
                    out += p.text;
                } else if (ov[2 * p.group] != PCRE2_UNSET) {
                    out.append(text, ov[2 * p.group], ov[2 * p.group + 1] - ov[2 * p.group]);
                }
                if (out.size() > maxBytes)
                    return out;
            }
            copied = end;
            if (only)
                break;
        }
        from = end > from ? end : from + 1;
    }
    // A text without a match keeps its bytes, also when it was read as Windows-1250.
    if (!replaced)
        return std::string(held);
    out.append(text, copied, std::string_view::npos);
    return out;
}

} // namespace sl
