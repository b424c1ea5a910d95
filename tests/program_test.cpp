// Whole runs of the real program, compared byte for byte.

#include "app/encoding.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace quellmark {
namespace {

// The exit status after errors in the listing or unusable arguments; warnings alone leave it at 0.
constexpr int failure = 255;

// Ends the report of a program without remarkable features, after errors and warnings too. It is
// kept in UTF-8 and has to be converted before it is compared with the output.
const std::string plainEnding = R"(Ok
┏□■Ｖ■Ｏ■Ｒ■Ｄ■Ｅ■Ｎ■Ｔ■□■□■□■□■┓
┃■□■□■□■□■□■□■□■Ｚ■Ｏ■Ｒ■Ｂ■□┃
┃編：・・・　　　　　　　　　　　　　　　　　　　┃
┃Ｖａ．Ｄ：取り立てて特徴のないプログラムじゃのう┃
┃編君、最近Ｐ６の投稿は元気がないんじゃないかね？┃
┃編：このままではランダムコーナー行きですよ！　　┃
┃さや香：みなさんの投稿を待ってます！　　　　　　┃
┗━━━━━━━━━━━━━━━━━━━━━━━━┛

)";

/// Runs shell commands in a directory of its own, where "quellmark" is the program.
class Program : public testing::Test {
protected:
    // The exit code and the raw bytes of both streams, not converted.
    struct Outcome {
        int status;
        std::string out, err;
    };

    void SetUp() override {
        std::string name = testing::TempDir() + "quellmark-XXXXXX";
        // mkdtemp overwrites the six X in place with a name not yet in use, so tests that run side
        // by side do not share files.
        ASSERT_TRUE(mkdtemp(name.data()));
        directory = name;
        // The links let commands use short relative names. The program echoes the file name, so
        // the expected output stays free of paths of the machine.
        std::filesystem::create_symlink(QUELLMARK_PROGRAM, directory / "quellmark");
        std::filesystem::create_directory_symlink(QUELLMARK_EXAMPLES, directory / "examples");
    }

    // remove_all deletes the links themselves and leaves the program and the examples they point
    // to.
    void TearDown() override { std::filesystem::remove_all(directory); }

    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed before a command can read
        // it.
        std::ofstream(directory / name) << bytes;
    }

    // The command goes into a script rather than into the string for system, so its quotes need no
    // escaping. A redirection inside it, such as >/dev/full, takes precedence over the one to out.
    Outcome run(const std::string& command) {
        write("command", "PATH=.:$PATH\n" + command);
        const std::string shell = "cd '" + directory.string() + "' && sh command >out 2>err";
        const int status = std::system(shell.c_str());
        // system returns a wait status, from which WEXITSTATUS takes the exit code.
        return {WEXITSTATUS(status), read("out"), read("err")};
    }

    /// The output is given in UTF-8.
    void expectRun(const std::string& command, int status, const std::string& output) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, status) << command;
        EXPECT_EQ(outcome.out, utf8ToCp932(output)) << command;
        EXPECT_EQ(outcome.err, "") << command;
    }

private:
    std::string read(const std::string& name) {
        std::ifstream file(directory / name);
        // The empty braces make the iterator that marks the end of the stream. An empty file gives
        // an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path directory;
};

} // namespace

TEST_F(Program, Version) {
    // In the last row the version wins over the help, a malformed range and a file name.
    for (const std::string arguments : {"-v", "--ver", "-hv -d x a.bas"})
        expectRun("quellmark " + arguments, 0,
                  "Quellmark ver.Tessarine\n"
                  "Copyright (C) 2026 The Quellmark authors\n"
                  "https://quellmark.example/\n");
}

TEST_F(Program, Usage) {
    // In the last row -p takes a.bas as its argument, so no file name is left.
    for (const std::string arguments : {"", "-h a.bas", "-p a.bas"})
        expectRun("quellmark " + arguments, 0, R"(Usage: Quellmark ファイル名 [オプション]
オプション:
  -h [ --help ]         ヘルプを表示
  -v [ --version ]      バージョンを表示
  -p [ --play ] arg     PLAY文としてパースする行
  -t [ --talk ] arg     TALK文としてパースする行
  -x [ --hex ] arg      16進数としてパースする行
  -d [ --digit ] arg    10進数の整数(符号付き)としてパースする
                        行
p,t,x,dオプションの行番号指定例: -p100,200-300
)");
}

TEST_F(Program, RunsThatDoNotReachTheListing) {
    // The rows pin the order of the checks: p before t, t before d, and the ranges before the
    // number of file names. The first row has a malformed -t as well, yet p is reported. A
    // directory fails to open just as a missing file does.
    const std::pair<std::string, std::string> rows[] = {
        {"-t x -p 1 -p '' a.bas", "pオプションの書式が間違っています。\n"},
        {"-d x --talk=1- a.bas", "tオプションの書式が間違っています。\n"},
        {"-x1,,2 a.bas b.bas", "xオプションの書式が間違っています。\n"},
        {"-d x a.bas", "dオプションの書式が間違っています。\n"},
        {"a.bas b.bas", "ファイル名は１つのみ指定可能です。\n"},
        {"a.bas", "解析中: a.bas\nファイルのオープンに失敗しました。\n"},
        {"examples", "解析中: examples\nファイルのオープンに失敗しました。\n"},
    };
    for (const auto& [arguments, output] : rows)
        expectRun("quellmark " + arguments, failure, output);
}

TEST_F(Program, TroubleOutsideTheListingIsOneLineOnStandardError) {
    // --he could be --help or --hex, whereas --ver above has one meaning. Writes to /dev/full
    // fail, so output that gets lost must count as a failure too.
    for (const std::string arguments :
         {"--nonsense", "a.bas -p", "-h -h", "--he", "--%canonical_option%", "-v >/dev/full",
          "/dev/null >/dev/full"}) {
        const Outcome outcome = run("quellmark " + arguments);
        EXPECT_EQ(outcome.status, failure) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

TEST_F(Program, ReportsEveryKindOfFinding) {
    write("a.bas", utf8ToCp932("CLS\r\n"
                               "\r\n"
                               "20 LIFE=3):GOTO 99 ｱ\r\n"
                               "20 PRINT LIMIT\r\n"
                               "30 DATA H\r\n40 DATA H\r\n50 DATA H\r\n60 DATA H\r\n70 DATA H\r\n"
                               "4294967294 END\r\n"));
    expectRun("quellmark a.bas -p30 --talk 35-45 -x 1,50 -d 60 -d 80-65", failure, R"(解析中: a.bas
エラー:
テキスト行:1 BASIC行:N/A シンタックスエラー[CLS]
テキスト行:3 BASIC行:20 部分シンタックスエラー[3)]
テキスト行:3 BASIC行:20 BASIC行99は存在しません
テキスト行:4 BASIC行:20 行番号が昇順になっていません
テキスト行:4 BASIC行:20 行番号に重複があります
テキスト行:5 BASIC行:30 MMLエラー[H]
テキスト行:6 BASIC行:40 TALK文エラー[H]
テキスト行:7 BASIC行:50 16進数エラー[H]
テキスト行:8 BASIC行:60 10進数エラー[H]
テキスト行:10 BASIC行:-2 行番号が昇順になっていません
警告:
テキスト行:3 BASIC行:20 行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(ｱ)
テキスト行:3 BASIC行:20 [LI]として識別される変数が複数存在します[LIFE]
テキスト行:3 BASIC行:20 変数[LIFE]はどこからも参照されていません
テキスト行:4 BASIC行:20 [LI]として識別される変数が複数存在します[LIMIT]
テキスト行:4 BASIC行:20 変数[LIMIT]はどこからも代入されていません
)" + plainEnding);
}

TEST_F(Program, WarningsAloneAreNoFailure) {
    // A pipe cannot be rewound, so this also requires that the listing is read in one go.
    expectRun("echo 10 A=1 | quellmark /dev/stdin", 0,
              "解析中: /dev/stdin\n警告:\n"
              "テキスト行:1 BASIC行:10 変数[A]はどこからも参照されていません\n" +
                  plainEnding);
}

TEST_F(Program, CtrlZEndsTheFileOnlyAsItsLastByte) {
    write("a.bas", "10 CLS\r\n\x1a");
    expectRun("quellmark a.bas", 0, "解析中: a.bas\n" + plainEnding);
    write("a.bas", "\x1a\n10\x1a");
    expectRun("quellmark a.bas", failure,
              "解析中: a.bas\nエラー:\n"
              "テキスト行:1 BASIC行:N/A シンタックスエラー[\x1a]\n"
              "テキスト行:2 BASIC行:10 シンタックスエラー[10]\n" +
                  plainEnding);
}

TEST_F(Program, EchoesTheFileNameAsGiven) {
    write("空.bas", "");
    // The name must come back byte for byte, so it alone is left out of the conversion to CP932.
    EXPECT_EQ(run("quellmark 空.bas").out,
              utf8ToCp932("解析中: ") + "空.bas\n" + utf8ToCp932(plainEnding));
}

TEST_F(Program, AnyBytesGetAReport) {
    // The C++ standard fixes the sequence for a given seed, so the noise is the same in each run.
    std::mt19937 random(6001);
    std::string noise(100'000, 0);
    std::generate(noise.begin(), noise.end(), random);
    // Besides the noise, one listing holds zero bytes and one ends in the first half of a
    // double-byte character.
    for (const std::string& bytes :
         {noise, "10 REM" + std::string(9, 0), std::string("10 GOTO\x82")}) {
        write("a.bas", bytes);
        const Outcome outcome = run("quellmark a.bas");
        EXPECT_EQ(outcome.status, failure);
        EXPECT_TRUE(outcome.out.ends_with(utf8ToCp932(plainEnding)));
        EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(Program, TheExampleGameChecksClean) {
    const Outcome outcome = run("quellmark examples/meteor.bas -p 900-910 -x 920 -d 930");
    EXPECT_EQ(outcome.status, 0);
    // Status 0 would still allow warnings, so Ok must follow directly on the file name.
    EXPECT_TRUE(outcome.out.starts_with(utf8ToCp932("解析中: examples/meteor.bas\nOk\n┏")));
}

} // namespace quellmark
