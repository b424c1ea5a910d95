// Tests are tables of listings. A failing row prints its listing and the findings that it got.
#pragma once

#include "status/parser_status.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace quellmark {

using enum ErrorCode;
using Texts = std::vector<std::wstring>;

struct FindingsRow {
    std::wstring listing;
    std::vector<ErrorCode> codes;
};

struct MessagesRow {
    std::wstring listing;
    Texts messages;
};

/// The state after checking a listing whose lines all lie in ranges of the given kinds.
std::unique_ptr<ParserStatus> check(const std::wstring& listing,
                                    const std::vector<RangeType>& ranges = {});

/// The errors, then the warnings, each as "textLine basicLine message".
Texts describe(const ParserStatus& status);

/// Each listing gets exactly these errors and then these warnings.
void expectFindings(const std::vector<FindingsRow>& rows,
                    const std::vector<RangeType>& ranges = {});

/// The same, down to the texts as describe() gives them.
void expectMessages(const std::vector<MessagesRow>& rows,
                    const std::vector<RangeType>& ranges = {});

/// Each text, standing as line 10 after the prefix, gets exactly these errors and any warnings.
void expectErrors(const std::vector<ErrorCode>& codes, const Texts& texts,
                  const std::wstring& prefix = L"");

inline void expectAccepted(const Texts& texts, const std::wstring& prefix = L"") {
    expectErrors({}, texts, prefix);
}

inline void expectRefused(const Texts& texts, const std::wstring& prefix = L"") {
    expectErrors({SyntaxError}, texts, prefix);
}

std::wstring times(int count, const std::wstring& text);

} // namespace quellmark
