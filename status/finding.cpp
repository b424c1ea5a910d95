/*
 * Turns a kind of finding and the text it quotes into the message for the report. messagePattern
 * picks a pattern with one or two numbered places, and formatMessage fills them with arguments
 * that toUpperAscii has raised, since lines are parsed in lower case. A kind without a pattern is
 * refused with an exception.
 */
#include "status/finding.hpp"

#include <boost/format.hpp>

#include <stdexcept>

namespace quellmark {
namespace {

const wchar_t* messagePattern(ErrorCode code) {
    switch (code) {
    case ErrorCode::SyntaxError:
        return L"シンタックスエラー[%1%]";
    case ErrorCode::PartialSyntaxError:
        return L"部分シンタックスエラー[%1%]";
    case ErrorCode::MissingJumpTarget:
        return L"BASIC行%1%は存在しません";
    case ErrorCode::MmlError:
        return L"MMLエラー[%1%]";
    case ErrorCode::TalkError:
        return L"TALK文エラー[%1%]";
    case ErrorCode::HexError:
        return L"16進数エラー[%1%]";
    case ErrorCode::DecimalError:
        return L"10進数エラー[%1%]";
    case ErrorCode::NeverAssigned:
        return L"変数[%1%]はどこからも代入されていません";
    case ErrorCode::NeverReferenced:
        return L"変数[%1%]はどこからも参照されていません";
    case ErrorCode::AmbiguousVariable:
        return L"[%1%]として識別される変数が複数存在します[%2%]";
    case ErrorCode::ExtraTextAfterLineNumber:
        return L"行番号の後に余分な記述があります。"
               L"エラーにはなりませんが、意図した記述ですか？(%1%)";
    case ErrorCode::LineNumberSequence:
        break;
    }
    throw std::logic_error("this kind of finding quotes nothing");
}

} // namespace

std::wstring toUpperAscii(std::wstring_view text) {
    std::wstring upper(text);
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z')
            c += L'A' - L'a';
    return upper;
}

std::wstring formatMessage(ErrorCode code, std::wstring_view first, std::wstring_view second) {
    boost::wformat message(messagePattern(code));
    message % toUpperAscii(first);
    // Only the pattern of AmbiguousVariable has a second place, and Boost.Format by default throws
    // when it is given more arguments than places.
    if (message.remaining_args() > 0)
        message % toUpperAscii(second);
    return message.str();
}

} // namespace quellmark
