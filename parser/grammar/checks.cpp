// Second looks at pieces of a line: captured parts of statements, string literals and DATA items.

#include "parser/grammar/grammar.hpp"

#include <algorithm>

namespace quellmark {

void Grammar::defineChecks() {
    hex_data = *xdigit;
    decimal_data = -lit('-') >> *digit;
}

bool Grammar::checkPartial(Text text, const Rule& rule) {
    return check(text, rule, ErrorCode::PartialSyntaxError);
}

bool Grammar::checkMml(Text text) {
    return check(text, mml_string, ErrorCode::MmlError);
}

bool Grammar::checkTalk(Text text) {
    return check(text, talk_sentence, ErrorCode::TalkError);
}

// Runs the tests that the statement and the options call for, up to the first that fails.
bool Grammar::checkLiteral(Text text) {
    const auto lineIn = [this](const std::vector<LineRange>& ranges) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [this](LineRange range) { return range.contains(status.basicLine); });
    };
    if ((status.inPlayStatement || lineIn(status.playRanges)) && !checkMml(text))
        return false;
    if ((status.inTalkStatement || lineIn(status.talkRanges)) && !checkTalk(text))
        return false;
    if (lineIn(status.hexRanges) && !check(text, hex_data, ErrorCode::HexError))
        return false;
    return !lineIn(status.digitRanges) || check(text, decimal_data, ErrorCode::DecimalError);
}

bool Grammar::check(Text text, const Rule& rule, ErrorCode code) {
    try {
        if (matchesWhole(text, rule))
            return true;
    } catch (ExpectationFailure& failure) {
        // It ends the whole line, and the text that it points into may be gone by then.
        failure.first = failure.last = Iterator();
        throw;
    }
    status.addError(code, view(text));
    return false;
}

// No copy of a text that stays as it is, or nested IFs would hold one of the line for each level.
std::optional<std::wstring> Grammar::dropBlanks(Text text, bool keepXOrApart) {
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    if (std::none_of(text.begin(), text.end(), isBlank))
        return std::nullopt;

    std::wstring packed;
    for (Iterator at = text.begin(); at != text.end();) {
        const Iterator blanks = std::find_if(at, text.end(), isBlank);
        packed.append(at, blanks);
        at = std::find_if_not(blanks, text.end(), isBlank);
        if (keepXOrApart && packed.ends_with(L'x') && view({at, text.end()}).starts_with(L"or"))
            packed += L' ';
    }
    guard.spend(std::ssize(text) - std::ssize(packed)); // The rest is charged when it is read.
    if (packed == view(text))
        return std::nullopt;
    return packed;
}

} // namespace quellmark
