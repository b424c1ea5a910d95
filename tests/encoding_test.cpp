/*
 * Checks the conversions between CP932, UTF-8 and wide strings, in particular how broken input and
 * unmappable characters turn into question marks.
 */
#include "app/encoding.hpp"

#include <gtest/gtest.h>

namespace quellmark {

TEST(Encoding, DecodesMicrosoftsTable) {
    EXPECT_EQ(cp932ToWide("\\~\xb1\x82\xa0\x81\x60\x87\x40"), L"\\~ｱあ\uff5e①");
}

TEST(Encoding, ABrokenByteCostsOnlyItself) {
    EXPECT_EQ(cp932ToWide("\x82\nA"), L"?\nA");
    EXPECT_EQ(cp932ToWide("\x85X\xff\x82\xa0"), L"?X?あ");
    EXPECT_EQ(cp932ToWide("A\x82"), L"A?");
    // The two bytes of the cut-off sequence cost one question mark each.
    EXPECT_EQ(utf8ToWide("A\xe3\x81"), L"A??");
}

TEST(Encoding, WhatCannotBeWrittenBecomesAQuestionMark) {
    EXPECT_EQ(wideToCp932(L"あ한ｱ"), "\x82\xa0?\xb1");
    EXPECT_EQ(utf8ToCp932("行한"), "\x8d\x73?");
}

} // namespace quellmark
