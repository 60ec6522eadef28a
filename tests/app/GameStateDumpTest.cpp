// The runner's dump-scene tells what the game itself knows, after the objects:
// who sits where, the money, each customer's patience and order, and every label.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <regex>
#include <vector>
#include <string>

#include "platform/core/NumberText.h"

namespace {

using Json = nlohmann::ordered_json;  // keeps the order the dump wrote keys in

struct GameRun {
    int status = -1;
    std::string out, err, dir;
};

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the game binary headless; "DIR/" in the script stands for its own file prefix.
GameRun RunGame(const std::string& args, std::string script) {
    static int run = 0;
    GameRun r;
    r.dir = testing::TempDir() + "game-dump-" + std::to_string(::getpid()) + "-" + std::to_string(++run);
    for (size_t at; (at = script.find("DIR/")) != std::string::npos;) script.replace(at, 4, r.dir + "-");
    const std::string in = r.dir + "-in.txt", out = r.dir + "-out.txt", err = r.dir + "-err.txt";
    std::ofstream(in) << script;
    const std::string cmd = std::string(BISTRO_BINARY) + " --headless " + args + " --script - <" + in + " >" + out +
                            " 2>" + err;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

// A dump's entries, each an object read by its path: the game's own fields sit on
// them after the keys every object has, which stay first and in their order.
std::map<std::string, Json> EntriesOf(const std::string& file) {
    const Json dump = Json::parse(ReadAll(file));
    EXPECT_TRUE(dump.is_array());
    std::map<std::string, Json> entries;
    const std::vector<std::string> ownKeys = {"path", "name", "tag", "active", "position", "scale", "components"};
    for (const Json& e : dump) {
        std::vector<std::string> keys;
        for (auto it = e.begin(); it != e.end() && keys.size() < ownKeys.size(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, ownKeys) << e;
        entries[e.value("path", "")] = e;
    }
    return entries;
}

// Free play, seed 7: the first customer asks for a cheese sandwich (bottom bun,
// cheese, top bun) and no drink; it is dumped seated, then served and dumped again.
constexpr const char* kServeTheFirstCustomer =
    "wait-log \"would like a Cheese Sandwich\" 10\nwait 3\ndump-scene DIR/seated.json\n"
    "drag Ingredient-01 @-1.9,-1.75\nwait 0.3\ndrag Ingredient-05 @-1.9,-1.75\nwait 0.3\n"
    "drag Ingredient-10 @-1.9,-1.75\nwait 0.3\ndrag serverPlate-1 tag:customer#0\n"
    "wait-log \"FinalMoney: 47\" 1\nwait 0.1\ndump-scene DIR/paid.json\n";

TEST(GameStateDumpTest, AFreePlayGameTellsItsSeatsMoneyPatienceAndLabels) {
    const GameRun r = RunGame("--scene Game --seed 7 --set-pref gameMode=string:FREEPLAY", kServeTheFirstCustomer);
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("(\\S+) would like a Cheese Sandwich and can wait for (\\d+) seconds")))
        << r.out;
    const std::string customer = m[1];
    const int fullPatience = ParseInt(m[2].str()).value();

    std::map<std::string, Json> seated = EntriesOf(r.dir + "-seated.json");
    const Json game = seated["GameController"].value("game", Json());
    ASSERT_TRUE(game.is_object()) << seated["GameController"];
    EXPECT_EQ(game["moneyMade"], 0);
    EXPECT_EQ(game["target"], 10000);
    EXPECT_EQ(seated["Canvas/TopBar/MoneyText"]["text"], "$0");
    EXPECT_EQ(seated["Canvas/TopBar/MissionText"]["text"], "$10000");
    EXPECT_EQ(seated["Ingredient-05/Label"]["text"], "Cheese");
    EXPECT_FALSE(seated["Ingredient-05"].contains("text")) << "only labels carry a text";

    // Four seats: the first one held by the customer, the others free and nobody's.
    EXPECT_EQ(game["seats"], Json::parse(R"([{"seat":0,"free":false,"customer":")" + customer + R"("},
        {"seat":1,"free":true,"customer":null},{"seat":2,"free":true,"customer":null},
        {"seat":3,"free":true,"customer":null}])"));

    int customers = 0;
    for (const auto& [path, e] : seated) customers += e.contains("customer");
    EXPECT_EQ(customers, 1);
    const Json c = seated[customer].value("customer", Json());
    ASSERT_TRUE(c.is_object()) << seated[customer];
    EXPECT_EQ(c["customerName"], customer);
    EXPECT_EQ(c["seat"], 0);
    EXPECT_EQ(c["onSeat"], true);
    EXPECT_EQ(c["leaving"], false);
    EXPECT_EQ(c["fullPatience"], fullPatience);
    // Three seconds after the order, a few seconds of patience are gone.
    EXPECT_LT(c["patience"].get<double>(), fullPatience - 1);
    EXPECT_GT(c["patience"].get<double>(), fullPatience - 6);
    EXPECT_EQ(c["order"], Json::parse(R"({"dish":2,"ingredients":[1,5,10],"drink":-1,"drinkOnly":false})"));

    // Paid 15 and a tip of 32; the customer still holds the seat on its way out.
    std::map<std::string, Json> paid = EntriesOf(r.dir + "-paid.json");
    EXPECT_EQ(paid["GameController"]["game"]["moneyMade"], 47);
    EXPECT_EQ(paid["GameController"]["game"]["seats"][0]["customer"], customer);
    EXPECT_EQ(paid["Canvas/TopBar/MoneyText"]["text"], "$47");
    EXPECT_EQ(paid[customer]["customer"]["leaving"], true);
    EXPECT_LT(paid[customer]["customer"]["patience"].get<double>(), c["patience"].get<double>());
}

TEST(GameStateDumpTest, AMenuHasTextsButNoGame) {
    const GameRun r = RunGame("--scene Menu", "frames 2\ndump-scene DIR/menu.json\n");
    ASSERT_EQ(r.status, 0) << r.err;
    int texts = 0;
    for (const auto& [path, e] : EntriesOf(r.dir + "-menu.json")) {
        texts += e.contains("text");
        EXPECT_FALSE(e.contains("game") || e.contains("customer")) << e;
    }
    EXPECT_GT(texts, 0);
}

}  // namespace
