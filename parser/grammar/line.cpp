// The top of the grammar: a line is a number and statements.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

// The forms hold other rules by reference, so a rule may be used before it gets its own form:
// defineProgramAndDevice builds on line_number, which defineLine sets last.
Grammar::Grammar(ParserStatus& status) : status(status) {
    defineLexical();
    defineExpressions();
    defineFunctions();
    defineControlFlow();
    defineVariablesAndData();
    defineDisplayAndSound();
    defineProgramAndDevice();
    defineMusic();
    defineSpeech();
    defineChecks();
    defineLine();
}

void Grammar::defineLine() {
    const auto setLineNumber = [this](unsigned n) { status.setLineNumber(static_cast<int>(n)); };

    line_number = uint_;
    statement = guard.nested(anyStatement());
    basic_line = line_number[setLineNumber] > +(':' || statement);
}

bool Grammar::parseLine(Text line) {
    guard.startLine(line);
    try {
        return matchesWhole(line, basic_line);
    } catch (const LineGuard::Overrun&) {
        return false;
    }
}

bool Grammar::matchesWhole(Text text, const Rule& rule) {
    return guard.readText(text, [&] {
        Iterator position = text.begin();
        // phrase_parse is content with a valid beginning, so the position must also have reached
        // the end; blanks after the last element are passed over first.
        return qi::phrase_parse(position, text.end(), rule, Blank()) && position == text.end();
    });
}

} // namespace quellmark
