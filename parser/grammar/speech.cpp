// The speech strings of TALK: a voice, a word in romanised Japanese, and perhaps a tune.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineSpeech() {
    const auto checkTune = withoutBlanks([this](Text text) { checkMml(text); });

    // clang-format off
    talk_voice     = lit('m') | 'f';
    talk_digit     = char_(L'1', L'6');
    talk_parameter = talk_voice >> talk_digit >> char_(L'0', L'4');

    // The machine's own spelling: SI, TI or CI, TU or CU, and X for the syllabic N.
    talk_syllable = (char_(L"kscnhmrgzbp") >> 'y' >> char_(L"aueo"))
        | (char_(L"kstnhmrgzdbpf") >> char_(L"aiueo"))
        | "ci" | "cu" | "ya" | "yu" | "yo" | "wa"
        | char_(L"xqaiueo");

    talk_marked_syllable = -(lit('^') || '+')
        >> talk_syllable
        >> -(lit('\'') ^ '-') >> -(lit('*') ^ '?');

    talk_word = talk_marked_syllable >> *(-lit('/') >> talk_marked_syllable);

    talk_sentence =
           (talk_parameter | (talk_voice >> -talk_digit >> -(lit('+') | '-' | '#') >> talk_word))
        >> -(lit('.') | '?')
        >> -(':' > raw[*char_][checkTune]);
    // clang-format on
}

} // namespace quellmark
