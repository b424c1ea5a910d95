#pragma once

#include "parser/grammar/notation.hpp"

#include <cstdlib>
#include <utility>

namespace quellmark {

/// Bounds how deep one line may nest and how much work it may take.
///
/// The grammar recurses and backtracks, so a contrived line could overflow the stack or take for
/// ever. Work is counted, not timed, so that a listing gets the same report on every machine; the
/// unit is one character passed over, forwards or backwards. The allowance grows with the length
/// of the line, so being long is never enough to run over.
class LineGuard {
public:
    /// Thrown when the line runs over. It may leave the guard in any state; startLine resets it.
    struct Overrun {};

    void startLine(Text line) {
        depth = 0;
        allowance = baseAllowance + allowancePerCharacter * std::ssize(line);
        findingsLeft = baseFindings + std::ssize(line) / 2; // As in DATA X,X,X under -x.
    }

    /// Runs read(), which parses the text from its start and tells whether it is valid.
    template <class Read>
    bool readText(Text text, Read read) {
        const auto outerUnread = std::exchange(unread, std::ssize(text));
        spend(std::ssize(text));
        const bool valid = read();
        if (!valid) {
            spend(quotingCost * std::ssize(text));
            if (--findingsLeft < 0)
                throw Overrun();
        }
        unread = outerUnread;
        return valid;
    }

    /// The form, counted as one level of nesting. Every cycle of rules must pass through one.
    template <class Form>
    auto nested(const Form& form) {
        return CustomParser([this, inner = compiled(form)](Iterator& at, const Iterator& end) {
            if (++depth > maxDepth)
                throw Overrun();
            moveTo(end - at);
            const bool matched = match(inner, at, end);
            moveTo(end - at);
            --depth;
            return matched;
        });
    }

    /// Charges work to the line.
    void spend(std::ptrdiff_t work) {
        allowance -= work;
        if (allowance < 0)
            throw Overrun();
    }

private:
    static constexpr int maxDepth = 400;
    static constexpr std::ptrdiff_t baseAllowance = 1'000'000;
    static constexpr std::ptrdiff_t allowancePerCharacter = 100;
    /// Backtracking reports the same text again and again.
    static constexpr std::ptrdiff_t baseFindings = 1000;
    /// For entering or leaving a level.
    static constexpr std::ptrdiff_t stepCost = 4;
    /// For each character of an invalid text, which its finding keeps until the report.
    static constexpr std::ptrdiff_t quotingCost = 8;

    void moveTo(std::ptrdiff_t nowUnread) {
        spend(stepCost + std::abs(nowUnread - unread));
        unread = nowUnread;
    }

    int depth = 0;
    std::ptrdiff_t allowance = 0;
    std::ptrdiff_t findingsLeft = 0;
    std::ptrdiff_t unread = 0; ///< What was left of the innermost text at the last step.
};

} // namespace quellmark
