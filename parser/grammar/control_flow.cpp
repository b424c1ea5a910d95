// Jumps, conditions and loops.

#include "parser/grammar/grammar.hpp"

namespace quellmark {

void Grammar::defineControlFlow() {
    const auto addJumpRef = [this](unsigned n) { status.addJumpRef(static_cast<int>(n)); };
    const auto addJumpRefUnlessZero = [=](unsigned n) {
        if (n != 0)
            addJumpRef(n);
    };
    const auto warnExtraText = [this](Text text) { status.warnExtraText(view(text)); };
    // Attached to the line number in st_goto and error_goto, so ON ERROR GOTO 0 counts too, while
    // the targets of ON n GOTO do not.
    const auto countGoto = countedIn(status.gotoCount);

    // clang-format off
    jump_target = line_number[addJumpRef];
    // Text between a line number and the next colon is accepted with a warning.
    extra_text  = -raw[+(char_ - ':')][withoutBlanks(warnExtraText)];
    // Targets may be left out, as in 100,,300.
    target_list = -jump_target >> *(',' > -jump_target);

    const auto go_to = shape(lit('g') >> 'o' >> 't' >> 'o');

    st_goto   = go_to > (jump_target[countGoto] >> extra_text);
    st_gosub  = "gosub" >> jump_target >> extra_text;
    st_return = lit("return");

    then_part = ("then" >> ((jump_target >> extra_text) | statement) >> *(':' >> -statement))
        | st_goto;

    // In "if a=1 then 100 else 200" the captures are "a=1" and "then 100", each checked by its own
    // rule. The first ELSE outside quotes ends the second capture, so with nested IFs it goes to
    // the outermost one.
    st_if = lit("if")[countedIn(status.ifCount)]
        >> textBefore(lit("then") | "goto")[checkedAs(num_logic)]
        >> textBefore(lit("else"))[checkedAs(then_part)]
        >> -(("else" >> statement) | ("else" >> jump_target >> extra_text));

    st_for = "for"
        > (num_var[assigned(L"st_for")] >> '=')
        > (textBefore(lit("to"))[checkedAs(num_expr)] >> "to")
        > (textBefore(lit("step") | ':')[checkedAs(num_expr)] >> -("step" >> num_expr));

    st_next = "next"
        >> -(num_var[referenced(L"st_next")] >> *(',' > num_var[referenced(L"st_next")]));

    // Leaves ON ERROR to st_on_error.
    const auto on_selector = shape(
        "on" >> !lit("error") >> textBefore(lit("goto") | "gosub")[checkedAs(num_expr)]);

    st_on_goto  = (on_selector >> "goto") > target_list;
    st_on_gosub = (on_selector >> "gosub") > target_list;

    // ON ERROR GOTO 0 switches trapping off, and RESUME 0 tries again: neither names a line.
    error_goto  = go_to > (line_number[addJumpRefUnlessZero][countGoto] >> extra_text);
    st_on_error = (lit("on") >> "error") > error_goto;
    st_resume   = "resume" >> -(lit('0') | "next" | jump_target);

    st_restore = "restore" >> -jump_target;
    st_run     = "run" >> -(jump_target | (str_expr >> -(lit(',') >> 'r')));
    // clang-format on
}

} // namespace quellmark
