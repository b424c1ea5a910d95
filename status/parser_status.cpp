/*
 * Collects what the parser meets line by line and completes the findings at the end. setLineNumber
 * comes first on a line, as later errors, warnings and jumps take their BASIC line from it.
 * finalCheck belongs after the last line, because a jump may lead forwards to a number not yet
 * read.
 */
#include "status/parser_status.hpp"

#include <algorithm>

namespace quellmark {

void ParserStatus::setLineNumber(int n) {
    basicLine = n;
    // lineNumbers is sorted, so its last element is the highest so far: after 10, 30, 20 a 25 is
    // reported too.
    if (!lineNumbers.empty() && *lineNumbers.rbegin() >= n) {
        constexpr auto code = ErrorCode::LineNumberSequence;
        errors.push_back({code, textLine, n, L"行番号が昇順になっていません"});
        if (lineNumbers.contains(n))
            errors.push_back({code, textLine, n, L"行番号に重複があります"});
    }
    lineNumbers.insert(lineNumbers.end(), n);
}

void ParserStatus::addJumpRef(int target) {
    jumpRefs.push_back({textLine, basicLine, target});
}

void ParserStatus::warnExtraText(std::wstring_view text) {
    constexpr auto code = ErrorCode::ExtraTextAfterLineNumber;
    warnings.push_back({code, textLine, basicLine, formatMessage(code, text)});
}

void ParserStatus::addGraphicChar(std::wstring ch) {
    graphicChars.insert(std::move(ch));
}

void ParserStatus::addError(ErrorCode code, std::wstring_view text) {
    errors.push_back({code, textLine, basicLine, formatMessage(code, text)});
}

void ParserStatus::finalCheck() {
    checkJumpTargets();
    checkVariables();
    // Sorting compares text lines only, and being stable it keeps the findings on one line in the
    // order they were added.
    std::stable_sort(errors.begin(), errors.end());
    std::stable_sort(warnings.begin(), warnings.end());
    chooseCommentary();
}

void ParserStatus::checkJumpTargets() {
    constexpr auto code = ErrorCode::MissingJumpTarget;
    for (const JumpRef& jump : jumpRefs)
        if (!lineNumbers.contains(jump.target))
            errors.push_back({code, jump.textLine, jump.basicLine,
                              formatMessage(code, std::to_wstring(jump.target))});
}

} // namespace quellmark
