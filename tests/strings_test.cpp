/*
 * Checks which text is accepted in PLAY and TALK strings, and in DATA items and strings on lines
 * that lie in a checked range. Rows become one-line or two-line listings that the helpers run
 * through the parser. Accepted and refused spellings stand side by side, so a change to a grammar
 * shows up as a row that switches sides.
 */
#include "tests/tables.hpp"

namespace quellmark {

// clang-format off
TEST(Music, Strings) {
    // The quote is never closed, so the string runs to the end of the line.
    const std::wstring play = L"PLAY \"";
    // Variables such as A are unassigned here, which passes because only errors are compared.
    expectAccepted({L"", L"CDEFGAB", L"T120O4L8C+4.D#E-16..R4.", L"V15S1M3000@1N36.", L"C 4 ; D", L"L.",
                    L"O=A;;T=A+1;N=A;.", L"C00000000004"}, play);
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, so it must be refused, while the leading
    // zeros of C00000000004 do no harm. A value given with = needs its closing semicolon.
    expectErrors({MmlError}, {L"H", L";C", L"C;;D", L"C1 6", L"O-1", L"O4.", L"O=A", L"C=A;",
                              L"C4294967296"}, play);
    // Expressions inside the music are parsed as BASIC: A counts as a read, and the broken 1+ is a
    // SyntaxError, not an MmlError. Strings nested in a function call are checked too.
    expectFindings({
        {L"10 PLAY \"O=A;\"", {NeverAssigned}},
        {L"10 PLAY \"O=1+;\"", {SyntaxError}},
        {L"10 PLAY \"C\"+LEFT$(\"H\",1),\"X\"", {MmlError, MmlError}},
    });
    expectMessages({
        {L"10 PLAY \"  c h\"", {L"1 10 MMLエラー[C H]"}},
        {L"10 IF 1 THEN PLAY \"c h\"", {L"1 10 MMLエラー[CH]"}},
    });
}

TEST(Speech, Strings) {
    const std::wstring talk = L"TALK \"";
    expectAccepted({L"F13", L"M6 0.", L"F1+KA", L"M#KO", L"FKA/KI KU??", L"F+^+KA", L"FKA'-*?", L"FKA-'?*",
                    L"FKOXNITIWA", L"F13:T120O4C"}, talk);
    expectErrors({TalkError}, {L"", L"KA", L"F", L"F 0", L"F15", L"F70", L"F13KA", L"FK A", L"FKA''",
                               L"FKA*'", L"FKA+^KI", L"FKA.KI", L"FKA/"}, talk);
    // Text after the colon is judged as music, so the message quotes only that part.
    expectMessages({
        {L"10 TALK \"fka: o4 x\"", {L"1 10 MMLエラー[O4X]"}},
        {L"10 TALK \"fkon nichiwa\"", {L"1 10 TALK文エラー[FKON NICHIWA]"}},
    });
}

TEST(Speech, Syllables) {
    // The prefix supplies the leading F, so one bad syllable fails its whole row.
    const std::wstring talk = L"TALK \"F";
    expectAccepted({
        L"KYA KYU KYE KYO SYA SYU SYE SYO CYA CYU CYE CYO NYA NYU NYE NYO HYA HYU HYE HYO MYA MYU MYE MYO",
        L"RYA RYU RYE RYO GYA GYU GYE GYO ZYA ZYU ZYE ZYO BYA BYU BYE BYO PYA PYU PYE PYO",
        L"KA KI KU KE KO SA SI SU SE SO TA CI CU TE TO NA NI NU NE NO HA HI HU HE HO MA MI MU ME MO",
        L"YA YU YO RA RI RU RE RO WA GA GI GU GE GO ZA ZI ZU ZE ZO DA DI DU DE DO BA BI BU BE BO",
        L"PA PI PU PE PO FA FI FU FE FO TI TU X Q A I U E O",
    }, talk);
    expectErrors({TalkError}, {L"N", L"SHI", L"CHI", L"TSU", L"JI", L"YI", L"YE", L"WO", L"CA", L"KYI",
                               L"TYA", L"DYA", L"FYA"}, talk);
}

TEST(Strings, AreMusicOrSpeechOnlyInsideTheirStatement) {
    expectFindings({
        {L"10 PLAY \"C\":TALK \"F13\":PRINT \"XYZ\"", {}},
        {L"10 TALKX=TALKX:PRINT \"XYZ\"", {}},
        {L"10 PLAY \"C\"+\n20 PRINT \"XYZ\"", {SyntaxError}},
        {L"10 TALK \"F13\"+\n20 PRINT \"XYZ\"", {SyntaxError}},
    });
}

TEST(Strings, InTheRangesOfTheOptions) {
    using enum RangeType;
    expectMessages({
        {L"10 DATA 0F A9,\"\",,\"f f\"", {}},
        {L"10 DATA &h 0F,1★,\"0 X\"", {L"1 10 16進数エラー[&H0F]", L"1 10 16進数エラー[1★]",
                                       L"1 10 16進数エラー[0 X]"}},
    }, {Hex});
    // The fourth DecimalError comes from PRINT "A", so strings outside DATA are tested too.
    expectFindings({
        {L"10 DATA -12,-,\"- 1 2 \",\"\"", {}},
        {L"10 DATA +5,1-2,1.5:PRINT \"A\"", {DecimalError, DecimalError, DecimalError, DecimalError}},
    }, {Digit});
    // The first test that fails is the last to run.
    expectFindings({{L"10 DATA FF,G1,12", {DecimalError, HexError}}}, {Hex, Digit});
    // X fails as music. C passes that but fails as speech, FA. passes both and fails as hex, and
    // F13 passes all three.
    expectFindings({{L"10 DATA X,C,FA.,F13", {MmlError, TalkError, HexError}}}, {Play, Talk, Hex});
}
// clang-format on

} // namespace quellmark
