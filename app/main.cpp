/*
 * Runs the program: it loads the encodings, reads the command line, decodes one listing, has
 * BasicParser check it and prints the report. One ParserStatus carries the line ranges into the
 * check and the findings out to the report. Results come back as exit codes, while exceptions are
 * caught in main and become one line on standard error.
 */
#include "app/command_line.hpp"
#include "app/encoding.hpp"
#include "app/report.hpp"
#include "parser/basic_parser.hpp"
#include "status/parser_status.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

namespace quellmark {
namespace {

constexpr int success = 0;
// A POSIX shell sees this as 255.
constexpr int failure = -1;

void printVersion() {
    std::cout << "Quellmark ver.Tessarine" << std::endl
              << "Copyright (C) 2026 The Quellmark authors" << std::endl
              << "https://quellmark.example/" << std::endl;
}

/// The decoded text of the file, or nothing if it cannot be read to its end.
std::optional<std::wstring> readListing(const std::string& fileName) {
    std::ifstream file(fileName);
    std::string bytes;
    char block[16384];
    do {
        file.read(block, sizeof block);
        // The last read is short and fails, yet its bytes count: 20000 bytes arrive as 16384 and
        // then 3616.
        bytes.append(block, static_cast<size_t>(file.gcount()));
    } while (file);
    // A file that did not open fails without reaching its end, as does a read error. An empty file
    // does reach it and gives an empty text.
    if (!file.eof())
        return std::nullopt;

    constexpr char endOfFileMark = '\x1a'; // Ctrl-Z, as old editors leave it.
    // Tested on the bytes before decoding; the value cannot be the second half of a two-byte
    // character in code page 932.
    if (bytes.ends_with(endOfFileMark))
        bytes.pop_back();
    return cp932ToWide(bytes);
}

int checkFile(const std::string& fileName, ParserStatus& status) {
    std::cout << utf8ToCp932("解析中: ") << fileName << std::endl;
    std::optional<std::wstring> text = readListing(fileName);
    if (!text) {
        printLine("ファイルのオープンに失敗しました。");
        return failure;
    }
    const bool passed = BasicParser().parse(std::move(*text), status, false);
    printReport(status);
    return passed ? success : failure;
}

int run(const CommandLine& commandLine) {
    if (commandLine.wantsVersion()) {
        printVersion();
        return success;
    }
    const std::vector<std::string> fileNames = commandLine.fileNames();
    // Comes before the range check, so a malformed list without a file name still gives the usage
    // text and success.
    if (commandLine.wantsHelp() || fileNames.empty()) {
        commandLine.printUsage();
        return success;
    }
    ParserStatus status;
    if (!commandLine.applyLineRanges(status))
        return failure;
    if (fileNames.size() != 1) {
        printLine("ファイル名は１つのみ指定可能です。");
        return failure;
    }
    return checkFile(fileNames.front(), status);
}

/// Ends a run that went wrong outside the listing, with one line on standard error.
int fail(std::string problem) {
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    std::cerr << "quellmark: " << problem << std::endl;
    return failure;
}

} // namespace
} // namespace quellmark

int main(int argc, char* argv[]) {
    using namespace quellmark;
    try {
        initEncodings();
        const int exitStatus = run(CommandLine(argc, argv));
        // A stream keeps its error state, so this also catches a write that failed earlier in the
        // run.
        return std::cout.flush() ? exitStatus : fail("cannot write to standard output");
    } catch (const std::exception& problem) {
        return fail(problem.what());
    }
}
