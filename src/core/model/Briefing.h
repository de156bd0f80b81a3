#pragma once

#include "core/model/Capacity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sl {

struct DialogLine {
    bool Active = false;
    int32_t Background = 0;
    int32_t Foreground = 0;
    int32_t TextColor = 0;
    int32_t Delay = 0;
    std::string Commands;
    std::string Text;
    std::string LipSyncText;
    std::string FacialExpressions;
    bool operator==(const DialogLine&) const = default;
};

// The lines of one conversation. Most conversations of a project are never
// used, so their lines take no memory until one is written: reading an unused
// conversation gives blank lines, and the first write through a non-const
// accessor creates all of them. Equality treats unused lines as blank ones.
class DialogLines {
public:
    using Array = std::array<DialogLine, kDialogLineCapacity>;

    DialogLines() = default;
    DialogLines(const DialogLines& other)
        : lines_(other.lines_ ? std::make_unique<Array>(*other.lines_) : nullptr) {}
    DialogLines& operator=(const DialogLines& other) {
        if (this != &other)
            lines_ = other.lines_ ? std::make_unique<Array>(*other.lines_) : nullptr;
        return *this;
    }
    DialogLines(DialogLines&&) noexcept = default;
    DialogLines& operator=(DialogLines&&) noexcept = default;

    static constexpr size_t size() { return kDialogLineCapacity; }

    const DialogLine& operator[](size_t i) const { return view()[i]; }
    DialogLine& operator[](size_t i) { return lines()[i]; }

    const DialogLine* begin() const { return view().data(); }
    const DialogLine* end() const { return view().data() + size(); }
    DialogLine* begin() { return lines().data(); }
    DialogLine* end() { return lines().data() + size(); }

    // Whether the lines exist: reached through a non-const accessor since the last clear.
    bool inUse() const { return lines_ != nullptr; }
    // Every line blank again, and the memory given back.
    void clear() { lines_.reset(); }

    bool operator==(const DialogLines& other) const;

private:
    static const Array& blank();
    const Array& view() const { return lines_ ? *lines_ : blank(); }
    Array& lines() {
        // Default- rather than value-initialised: every member has its own
        // initialiser, and value-initialising would first zero the 15 KB.
        if (!lines_)
            lines_ = std::make_unique_for_overwrite<Array>();
        return *lines_;
    }

    std::unique_ptr<Array> lines_;
};

// One conversation (briefing, debriefing, bar talk or a special scene).
struct ConversionBlock {
    bool Active = false;
    DialogLines Lines;
    bool operator==(const ConversionBlock&) const = default;
};

// Every conversation of every system and mission; the lines of a conversation
// take memory only once written. Create it with makeBriefing().
struct Briefing {
    std::array<std::array<std::array<ConversionBlock, kConversationCapacity>, kMissionCapacity>,
               kSystemCapacity>
        Conversations;

    ConversionBlock& conversation(int s, int m, int c) {
        return Conversations[static_cast<size_t>(s)][static_cast<size_t>(m)][static_cast<size_t>(c)];
    }
    const ConversionBlock& conversation(int s, int m, int c) const {
        return Conversations[static_cast<size_t>(s)][static_cast<size_t>(m)][static_cast<size_t>(c)];
    }

    bool operator==(const Briefing&) const = default;
};

// Every conversation and line of the whole storage inactive, numbers 0, texts empty.
void ResetBriefingData(Briefing& briefing);
// One line inactive, numbers 0, texts empty.
void ResetDialogLine(DialogLine& line);

std::unique_ptr<Briefing> makeBriefing();

} // namespace sl
