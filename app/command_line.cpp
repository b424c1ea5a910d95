/*
 * Turns the argument list into option values and file names. One table drives three steps:
 * declaring the range options, listing them in the usage text and handing their values to
 * ParserStatus. The constructor does all the parsing, so the other methods only read the stored
 * result. Range lists stay plain strings until applyLineRanges, which is where their format is
 * first checked.
 */
#include "app/command_line.hpp"

#include "app/encoding.hpp"
#include "app/report.hpp"
#include "status/parser_status.hpp"

#include <boost/program_options/parsers.hpp>
#include <boost/program_options/positional_options.hpp>

#include <iostream>
#include <sstream>

namespace quellmark {
namespace {

namespace po = boost::program_options;

using Values = std::vector<std::string>;

struct RangeOption {
    const char* name;
    char letter;
    RangeType kind;
    const char* description;
};

constexpr RangeOption rangeOptions[] = {
    {"play", 'p', RangeType::Play, "PLAY文としてパースする行"},
    {"talk", 't', RangeType::Talk, "TALK文としてパースする行"},
    {"hex", 'x', RangeType::Hex, "16進数としてパースする行"},
    {"digit", 'd', RangeType::Digit, "10進数の整数(符号付き)としてパースする行"},
};

} // namespace

CommandLine::CommandLine(int argc, const char* const argv[]) {
    visible.add_options()("help,h", "ヘルプを表示")("version,v", "バージョンを表示");
    for (const RangeOption& option : rangeOptions) {
        // Boost takes "long,short": the hex row gives "hex,x", which accepts both --hex and -x.
        const std::string names = std::string(option.name) + ',' + option.letter;
        visible.add_options()(names.c_str(), po::value<Values>(), option.description);
    }

    // Kept apart from visible so that printUsage, which prints only visible, does not list it.
    po::options_description hidden("不可視オプション");
    hidden.add_options()("input-file", po::value<Values>(), "input file");
    po::positional_options_description positional;
    // -1 lets the name take any number of arguments, so a second file name is counted by the
    // caller instead of being rejected here.
    positional.add("input-file", -1);

    po::options_description all;
    all.add(visible).add(hidden);
    try {
        po::store(po::command_line_parser(argc, argv).options(all).positional(positional).run(),
                  values);
    } catch (const po::error_with_option_name& problem) {
        // The library never finishes its message for a name that holds one of its %placeholders%.
        if (const std::string name = problem.get_option_name(); name.find('%') != name.npos)
            throw po::error("unrecognised option '" + name + "'");
        throw;
    }
    po::notify(values);
}

void CommandLine::printUsage() const {
    std::ostringstream table;
    table << visible;
    printLine("Usage: Quellmark ファイル名 [オプション]");
    std::cout << utf8ToCp932(table.str());
    printLine("p,t,x,dオプションの行番号指定例: -p100,200-300");
}

// Follows the table, not the command line: if both -t and -p are malformed, -p is the one
// reported.
bool CommandLine::applyLineRanges(ParserStatus& status) const {
    for (const RangeOption& option : rangeOptions)
        for (const std::string& list : valuesOf(option.name))
            if (!status.addRangeList(cp932ToWide(list), option.kind)) {
                printLine(option.letter + std::string("オプションの書式が間違っています。"));
                return false;
            }
    return true;
}

// The count comes first because as() throws on the empty value that an absent option yields.
Values CommandLine::valuesOf(const char* option) const {
    return values.count(option) > 0 ? values[option].as<Values>() : Values();
}

} // namespace quellmark
