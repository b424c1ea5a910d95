#pragma once

#include <string>
#include <string_view>

namespace quellmark {

/// The kinds of finding.
enum class ErrorCode {
    // Errors.
    SyntaxError = 1,
    PartialSyntaxError,
    MissingJumpTarget,
    LineNumberSequence,
    MmlError,
    TalkError,
    HexError,
    DecimalError,
    // Warnings.
    NeverAssigned,
    NeverReferenced,
    AmbiguousVariable,
    ExtraTextAfterLineNumber,
};

/// Stands for the BASIC line of a text line whose number has not been read.
constexpr int noBasicLine = -1;

/// One error or warning.
struct ErrorInfo {
    ErrorCode code;
    int textLine;
    int basicLine;
    std::wstring message;

    bool operator<(const ErrorInfo& other) const { return textLine < other.textLine; }
};

/// A copy of the text with a to z upper-cased and everything else as it is.
std::wstring toUpperAscii(std::wstring_view text);

/// The message for a kind of finding, quoting its one or two arguments in upper case.
/// Not for LineNumberSequence, which has two fixed messages.
std::wstring formatMessage(ErrorCode code, std::wstring_view first, std::wstring_view second = {});

} // namespace quellmark
