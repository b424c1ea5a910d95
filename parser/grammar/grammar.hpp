#pragma once

#include "parser/grammar/line_guard.hpp"
#include "parser/grammar/notation.hpp"
#include "parser/grammar/statement_list.hpp"
#include "status/parser_status.hpp"

#include <optional>

namespace quellmark {

/// The rules of a BASIC line and of the strings in it, built once for a listing.
/// They only check: their actions write what they meet into the status.
class Grammar : StatementList {
public:
    explicit Grammar(ParserStatus& status);
    Grammar(const Grammar&) = delete;
    Grammar& operator=(const Grammar&) = delete;

    /// True if the whole lower-case line is a BASIC line. May throw ExpectationFailure.
    bool parseLine(Text line);

private:
    ParserStatus& status;
    LineGuard guard;

    // line.cpp
    void defineLine();
    qi::rule<Iterator, unsigned()> line_number;
    Rule statement, basic_line;
    bool matchesWhole(Text text, const Rule& rule);

    // lexical.cpp
    void defineLexical();
    TightRule graphic_char, kana_punct, hiragana, katakana, half_kana, any_char, hex_digits;
    TextRule num_var, num_array;
    Rule op_word, sign, mantissa, exponent, num_literal, hex_literal;

    // expressions.cpp
    void defineExpressions();
    Rule num_value, num_unary, arith_op, num_arith, rel_op, relation, logic_op, num_logic, num_expr,
        num_paren, operator_in_name;
    TextRule str_var, str_array, any_var;
    TightRule str_body;
    Rule str_literal, str_paren, str_value, str_expr, any_expr, coord_pair, point;

    // functions.cpp
    void defineFunctions();
    Rule num_func, func_abs, func_asc, func_cos, func_csrlin, func_cvs, func_fn, func_dskf,
        func_eof, func_erl, func_err, func_exp, func_fre, func_inp, func_int, func_len, func_loc,
        func_lof, func_log, func_lpos, func_pad, func_peek, func_point, func_pos, func_rnd,
        func_roll, func_screen, func_sgn, func_sin, func_sqr, func_stick, func_strig, func_tan,
        func_time, func_usr, func_val;
    Rule str_func, func_chr_s, func_dski_s, func_grp_s, func_hex_s, func_inkey_s, func_left_s,
        func_mid_s, func_oct_s, func_right_s, func_space_s, func_str_s, func_string_s, func_time_s,
        func_usr_s;

    // control_flow.cpp
    void defineControlFlow();
    Rule jump_target, extra_text, target_list, then_part, error_goto;

    // variables_and_data.cpp
    void defineVariablesAndData();
    TextRule dim_item;
    Rule data_item;

    // display_and_sound.cpp
    void defineDisplayAndSound();
    Rule print_spc, print_tab, print_item;

    // program_and_device.cpp
    void defineProgramAndDevice();

    // music.cpp
    void defineMusic();
    Rule mml_value, mml_length, mml_at, mml_o, mml_t, mml_l, mml_r, mml_v, mml_s, mml_m, mml_n,
        mml_note, mml_command, mml_string;

    // speech.cpp
    void defineSpeech();
    TightRule talk_syllable;
    Rule talk_voice, talk_digit, talk_parameter, talk_marked_syllable, talk_word, talk_sentence;

    // checks.cpp. A check is true for a valid text, and adds its finding for any other.
    void defineChecks();
    Rule hex_data, decimal_data;
    bool checkPartial(Text text, const Rule& rule);
    bool checkLiteral(Text text);
    bool checkMml(Text text);
    bool checkTalk(Text text);
    bool check(Text text, const Rule& rule, ErrorCode code);
    std::optional<std::wstring> dropBlanks(Text text, bool keepXOrApart);

    // Actions and shapes that several families use.

    auto variableAction(VarUsage usage, bool asArray, std::wstring_view context) {
        return
            [=, this](Text name) { status.registerVariable(view(name), usage, asArray, context); };
    }
    auto referenced(std::wstring_view context) {
        return variableAction(VarUsage::Referenced, false, context);
    }
    auto assigned(std::wstring_view context) {
        return variableAction(VarUsage::Assigned, false, context);
    }

    static auto countedIn(unsigned& counter) {
        return [&counter] { ++counter; };
    }

    /// An action that hands its text on without spaces and tabs. keepXOrApart: but for one space
    /// in "x or", which would turn into XOR.
    template <class Action>
    auto withoutBlanks(Action action, bool keepXOrApart = false) {
        return [=, this](Text text) {
            const auto packed = dropBlanks(text, keepXOrApart);
            action(packed ? Text(packed->cbegin(), packed->cend()) : text);
        };
    }

    /// Parses a captured text with the rule. The line goes on whatever the outcome.
    auto checkedAs(const Rule& rule) {
        return withoutBlanks([this, &rule](Text text) { checkPartial(text, rule); },
                             /*keepXOrApart=*/true);
    }

    /// Captures characters, perhaps none, up to a stop word outside string literals.
    template <class Stop, class Character = decltype(char_)>
    static auto textBefore(const Stop& stop, const Character& character = char_) {
        return shape(raw[*(('"' >> *(character - '"') >> -lit('"')) | (character - stop))]);
    }
};

} // namespace quellmark
