// Second looks at pieces of a line: captured parts of statements, string literals and DATA items.

#include "parser/grammar/grammar.hpp"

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

} // namespace quellmark
