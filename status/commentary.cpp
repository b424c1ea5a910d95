// The box that closes the report, in which a magazine's staff talk the listing over.

#include "status/parser_status.hpp"

#include <cstdlib>
#include <ctime>

namespace quellmark {
namespace {

// Every line is 26 full-width characters.
// clang-format off
constexpr const char* boxTop =
    "┏□■Ｖ■Ｏ■Ｒ■Ｄ■Ｅ■Ｎ■Ｔ■□■□■□■□■┓\n"
    "┃■□■□■□■□■□■□■□■Ｚ■Ｏ■Ｒ■Ｂ■□┃\n";

// Offered from four logical operators up. Each dialogue is set between boxTop and boxBottom as it
// stands, so it must bring both side walls and end in a newline.
constexpr const char* manyLogicalOperators =
    "┃編：論理式が多用されていますね。　　　　　　　　┃\n"
    "┃Ｖａ．Ｄ：うむ、うまく使えば処理も速くなるし、　┃\n"
    "┃リストも短くなる。だからといってゲームが面白く　┃\n"
    "┃なるとは限らんのだが。　　　　　　　　　　　　　┃\n"
    "┃さや香：もう、Ｄｒ．はいつも一言多いんだから。　┃\n";

constexpr const char* manyGraphicCharacters =
    "┃編：ノーマルキャラクタゲームですね。　　　　　　┃\n"
    "┃Ｖａ．Ｄ：ＰＣ－６００１はグラフィックが遅いので┃\n"
    "┃しかたないじゃろう。しかし工夫次第で味のある　　┃\n"
    "┃キャラクターを作ることができるぞ！　　　　　　　┃\n"
    "┃影：訓練次第で「大」でもカワイコちゃんに見えて　┃\n"
    "┃くるぞ！　　　　　　　　　　　　　　　　　　　　┃\n";

constexpr const char* manyGotos =
    "┃Ｖａ．Ｄ：編君！なんだねこのプログラムは！？　　┃\n"
    "┃編：ＧＯＴＯ文が多すぎで読みにくいですね。　　　┃\n"
    "┃Ｖａ．Ｄ：こういうスパゲッティプログラムは　　　┃\n"
    "┃フローチャートを描いて流れを見直すべきじゃ。　　┃\n"
    "┃影：カレーチャーハン？　　　　　　　　　　　　　┃\n";

constexpr const char* manyIfs =
    "┃Ｖａ．Ｄ：ＩＦ文が多すぎじゃな。　　　　　　　　┃\n"
    "┃編：見通しが悪いし、打ち込みも面倒ですね。　　　┃\n"
    "┃Ｖａ．Ｄ：こういうプログラムはＯＮ～ＧＯＴＯや　┃\n"
    "┃論理式を使えないか検討すべきじゃろう。　　　　　┃\n"
    "┃編：わかりましたか？　　　　　　　　　　　　　　┃\n";

constexpr const char* manyLines =
    "┃Ｖａ．Ｄ：これは長い、長すぎるっ・・！　　　　　┃\n"
    "┃編：これではちょっと本誌には載せられませんね。　┃\n"
    "┃機会があればプログラム大全集２に載るかもですが。┃\n"
    "┃影：さ、仕事はそれくらいにしてラーメンライスでも┃\n"
    "┃食べに行きましょう！　　　　　　　　　　　　　　┃\n";

constexpr const char* nothingSpecial =
    "┃編：・・・　　　　　　　　　　　　　　　　　　　┃\n"
    "┃Ｖａ．Ｄ：取り立てて特徴のないプログラムじゃのう┃\n"
    "┃編君、最近Ｐ６の投稿は元気がないんじゃないかね？┃\n"
    "┃編：このままではランダムコーナー行きですよ！　　┃\n"
    "┃さや香：みなさんの投稿を待ってます！　　　　　　┃\n";

constexpr const char* boxBottom =
    "┗━━━━━━━━━━━━━━━━━━━━━━━━┛\n";
// clang-format on

} // namespace

// Collects the dialogues whose thresholds are passed and draws one at random, so a listing that
// meets several may get a different one next time. The counters must be complete by then, so this
// belongs after the last line has been read.
void ParserStatus::chooseCommentary() {
    std::vector<const char*> candidates;
    if (logicalOpCount > 3)
        candidates.push_back(manyLogicalOperators);
    if (graphicChars.size() > 5)
        candidates.push_back(manyGraphicCharacters);
    if (gotoCount > 15)
        candidates.push_back(manyGotos);
    if (ifCount > 15)
        candidates.push_back(manyIfs);
    // The comparisons are strict: 250 line numbers do not qualify, 251 do.
    if (lineNumbers.size() > 250)
        candidates.push_back(manyLines);
    // Keeps the list from being empty, since the draw below takes a remainder by its size.
    if (candidates.empty())
        candidates.push_back(nothingSpecial);

    // The seed counts whole seconds, so runs on the same listing within one second draw alike.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const char* dialogue = candidates[static_cast<unsigned>(std::rand()) % candidates.size()];
    // One of the first two operands must be a std::string, as two plain character pointers cannot
    // be added.
    commentary = std::string(boxTop) + dialogue + boxBottom;
}

} // namespace quellmark
