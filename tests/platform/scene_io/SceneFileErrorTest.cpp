// Broken scene and template files: each message names the file, the object path,
// the component and the field, and nothing of the broken scene stays behind.
#include <sys/stat.h>

#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace scene_io_test {
namespace {
// The shift gives 4,194,304 bytes. The tests below write files of exactly this size and of one
// byte more, so the value has to stay equal to the loader's own limit.
constexpr size_t kLargestSceneFile = size_t{4} << 20;  // "4 MB" in the message

// One row of the table: the files to write, and the pieces of text that the resulting error
// message must contain.
struct BrokenCase {
    const char* name;
    std::string scene;                              // scenes/Broken.json
    // Keys are paths relative to the assets folder, such as "templates/IoBad.json", and values are
    // the file contents. Missing subfolders are made when the files are written.
    std::map<std::string, std::string> otherFiles;  // more files in the assets folder
    // Every piece must occur somewhere in the one message. They are matched as substrings, so a
    // row can leave out the temporary folder that precedes the file name.
    std::vector<std::string> mentions;
};

// One probe object named "A" carrying `component`.
std::string ProbeScene(const std::string& component) {
    // The text is pasted in unescaped, so it has to be a complete JSON object with its own braces.
    // The raw string literals spare the quotes from escaping.
    return R"({"objects": [{"name": "A", "components": [)" + component + "]}]}";
}

// There is no trailing comma, so callers append one before handing it to ButtonScene. Cases()
// reads this string when it is first called from a running test, by which time this file's globals
// have been initialised.
const std::string kHandlersHere = R"({"name": "Ui", "components": [{"type": "IoHandlers"}]})";

// `onClick` is the JSON text of an array. `others` is pasted directly in front of the button
// object, so it must be empty or end with a comma; with an empty string the scene holds the button
// alone, which is how the row without a handler target is made.
std::string ButtonScene(const std::string& onClick, const std::string& others) {
    return R"({"objects": [)" + others + R"({"name": "Btn", "components": [{"type": "IoButton", "onClick": )" +
           onClick + "}]}]}";
}

// The table is built once, on the first call, and later calls return the same list. Numbers fail
// at two different stages: 1e400 does not fit a double, so it is reported by line and column,
// whereas 1e300 fits a double but not a float (about 3.4e38) and is reported by object, component
// and field. A new row should quote enough of the message to pin down the place as well as the
// reason.
const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases = {
        {"unknown component",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "NoSuchThing"}]}]}]})",
         {},
         {"Broken.json: object \"A/B\", component \"NoSuchThing\": unknown component type"}},
        {"unknown tag",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "tag": "serverplate"}]}]})",
         {},
         {"Broken.json: object \"A/B\", field \"tag\": unknown tag \"serverplate\"", "probe, crate"}},
        {"unknown field",
         ProbeScene(R"({"type": "IoProbe", "speeed": 1})"),
         {},
         {"Broken.json: object \"A\", component \"IoProbe\", field \"speeed\": unknown field", "speed"}},
        {"text for a number",
         ProbeScene(R"({"type": "IoProbe", "speed": "big"})"),
         {},
         {"Broken.json: object \"A\", component \"IoProbe\", field \"speed\": expected a number, got \"big\""}},
        {"fraction for a whole number",
         ProbeScene(R"({"type": "IoProbe", "count": 2.5})"),
         {},
         {"field \"count\": expected a whole number, got 2.5"}},
        {"number for a bool",
         ProbeScene(R"({"type": "IoProbe", "flag": 1})"),
         {},
         {"field \"flag\": expected true or false, got 1"}},
        {"short vector",
         ProbeScene(R"({"type": "IoProbe", "spot": [1, 2]})"),
         {},
         {"field \"spot\": expected an array of 3 numbers"}},
        {"colour out of range",
         ProbeScene(R"({"type": "IoProbe", "tint": [2, 0, 0]})"),
         {},
         {"field \"tint\": expected a colour"}},
        {"bad hex colour",
         ProbeScene(R"({"type": "IoProbe", "tint": "#12345G"})"),
         {},
         {"field \"tint\": expected a colour", "got \"#12345G\""}},
        {"bad array element",
         ProbeScene(R"({"type": "IoProbe", "counts": [1, "x"]})"),
         {},
         {"component \"IoProbe\", field \"counts[1]\": expected a whole number, got \"x\""}},
        {"missing object",
         R"({"objects": [{"name": "Canvas", "children": [{"name": "MoneyText"}]},
                         {"name": "A", "components": [{"type": "IoProbe", "partner": "Canvas/MoneyTxt"}]}]})",
         {},
         {"object \"A\", component \"IoProbe\", field \"partner\": no object \"Canvas/MoneyTxt\" in this file",
          "\"Canvas\" has children: MoneyText"}},
        {"object without the component",
         ProbeScene(R"({"type": "IoProbe", "target": "A"})"),
         {},
         {"object \"A\", component \"IoProbe\", field \"target\": the referenced object has no IoTarget component"}},
        {"two objects on one path",
         R"({"objects": [{"name": "P", "children": [{"name": "Same"}, {"name": "Same"}]},
                         {"name": "A", "components": [{"type": "IoProbe", "partner": "P/Same"}]}]})",
         {},
         {"field \"partner\": the path \"P/Same\" names 2 objects"}},
        {"unknown template",
         ProbeScene(R"({"type": "IoProbe", "prefab": {"template": "Nope"}})"),
         {},
         {"object \"A\", component \"IoProbe\", field \"prefab\": no template \"Nope\"", "Nope.json does not exist"}},
        {"template name with a path",
         ProbeScene(R"({"type": "IoProbe", "partners": [null, {"template": "../scenes/Broken"}]})"),
         {},
         {"field \"partners[1]\": template name \"../scenes/Broken\" is not allowed"}},
        {"malformed JSON",
         "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\" \"B\"}\n]}",
         {},
         {"Broken.json: line 3, column", "syntax error"}},
        {"number beyond the range of a double",
         "{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e400, 0, 0]}\n]}",
         {},
         {"Broken.json: line 2, column 30: the number 1e400 is out of range"}},
        {"number beyond the range of a double in a template",
         ProbeScene(R"({"type": "IoProbe", "prefab": {"template": "IoHuge"}})"),
         {{"templates/IoHuge.json", R"({"object": {"name": "H", "scale": [1, -1e999, 1]}})"}},
         {"IoHuge.json: line 1, column", "the number -1e999 is out of range"}},
        {"number beyond the range of a double in the shared materials",
         R"({"objects": []})",
         {{"materials.json", R"({"materials": {"Crust": {"color": [1e400, 0, 0]}}})"}},
         {"materials.json: line 1, column", "the number 1e400 is out of range"}},
        {"number beyond the range of a float",
         ProbeScene(R"({"type": "IoProbe", "speed": 1e300})"),
         {},
         {"field \"speed\": expected a number within the range of a float", "got 1e+300"}},
        {"vector beyond the range of a float",
         ProbeScene(R"({"type": "IoProbe", "spot": [0, -4e38, 0]})"),
         {},
         {"field \"spot\": expected an array of 3 numbers [x, y, z], each a number within the range of a float"}},
        {"error in the main file of a scene with parts",
         R"({"include": ["IoPart"], "objects": [{"name": "Main", "components": [{"type": "IoTarget", "valu": 1}]}]})",
         {{"scenes/parts/IoPart.json", R"({"objects": [{"name": "Stove"}]})"}},
         {"scenes/Broken.json: object \"Main\", component \"IoTarget\", field \"valu\": unknown field"}},
        {"error in a part",
         R"({"include": ["IoPart"], "objects": [{"name": "Main"}]})",
         {{"scenes/parts/IoPart.json",
           R"({"objects": [{"name": "Stove", "children": [{"name": "Pan", "tag": "pann"}]}]})"}},
         {"parts/IoPart.json: object \"Stove/Pan\", field \"tag\": unknown tag \"pann\""}},
        {"lists nested without end",
         "{\"objects\": [{\"name\": \"A\", \"position\":\n" + std::string(100000, '[') + std::string(100000, ']') +
             "}]}",
         {},
         {"Broken.json: line 2, column 198: lists and objects nest deeper than 200 levels"}},
        {"nesting counted outside texts only",
         R"({"objects": [{"name": "A", "components": [{"type": "IoProbe", "labell": ")" + std::string(300, '[') +
             R"(\"{"}]}]})",
         {},
         {"Broken.json: object \"A\", component \"IoProbe\", field \"labell\": unknown field"}},
        {"unknown material",
         R"({"materials": {"Mine": {"color": [1, 0, 0]}},
             "objects": [{"name": "A", "components": [{"type": "IoProbe", "look": "Nope"}]}]})",
         {{"materials.json", R"({"materials": {"Shared": {"texture": "glyph:x"}}})"}},
         {"field \"look\": unknown material \"Nope\" (this file names Mine; materials.json names Shared)"}},
        {"misspelt material key",
         ProbeScene(R"({"type": "IoProbe", "looks": [{"colour": [1, 1, 1]}]})"),
         {},
         {"field \"looks[0]\": unknown key \"colour\""}},
        {"misspelt object key",
         R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         {},
         {"Broken.json: object \"A\": unknown key \"postion\""}},
        {"wrong transform value",
         R"({"objects": [{"name": "A", "scale": 2}]})",
         {},
         {"Broken.json: object \"A\", field \"scale\": expected an array of 3 numbers"}},
        {"component without a type",
         ProbeScene(R"({"speed": 1})"),
         {},
         {"object \"A\", field \"components[0]\": a component needs {\"type\""}},
        {"object without a name",
         R"({"objects": [{"name": "A"}, {"tag": "x"}]})",
         {},
         {"Broken.json: field \"objects[1]\": an object needs a \"name\""}},
        {"kept child",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "dontDestroyOnLoad": true}]}]})",
         {},
         {"object \"A/B\", field \"dontDestroyOnLoad\": only a top-level object"}},
        {"template file shape", R"({"object": {"name": "A"}})", {}, {"Broken.json: unknown key \"object\""}},
        {"broken template file",
         ProbeScene(R"({"type": "IoProbe", "prefab": {"template": "IoBad"}})"),
         {{"templates/IoBad.json",
           R"({"object": {"name": "Bad", "children": [{"name": "Part", "components": [{"type": "IoTarget", "valu": 1}]}]}})"}},
         {"IoBad.json: object \"Bad/Part\", component \"IoTarget\", field \"valu\": unknown field"}},
        {"template path from the root",
         ProbeScene(R"({"type": "IoProbe", "prefab": {"template": "IoPaths"}})"),
         {{"templates/IoPaths.json",
           R"({"object": {"name": "Root", "components": [{"type": "IoProbe", "partner": "Root/Kid"}],
                          "children": [{"name": "Kid"}]}})"}},
         {"IoPaths.json: object \"Root\", component \"IoProbe\", field \"partner\": no object \"Root/Kid\"",
          "its children: Kid"}},
        {"template that refers to itself",
         ProbeScene(R"({"type": "IoProbe", "prefab": {"template": "IoLoopA"}})"),
         {{"templates/IoLoopA.json",
           R"({"object": {"name": "LoopA", "components": [{"type": "IoProbe", "prefab": {"template": "IoLoopB"}}]}})"},
          {"templates/IoLoopB.json",
           R"({"object": {"name": "LoopB", "components": [{"type": "IoProbe", "prefab": {"template": "IoLoopA"}}]}})"}},
         {"IoLoopB.json: object \"LoopB\", component \"IoProbe\", field \"prefab\": template \"IoLoopA\" refers back "
          "to itself"}},
        {"broken shared materials",
         R"({"objects": []})",
         {{"materials.json", R"({"materials": {"Crust": {"color": [0.5, 0.5]}}})"}},
         {"materials.json: material \"Crust\", field \"color\": expected a colour"}},
        {"handler of an unknown class",
         ButtonScene(R"(["Nope.Hit"])", kHandlersHere + ","),
         {},
         {"Broken.json: object \"Btn\", component \"IoButton\", field \"onClick[0]\": unknown class \"Nope\""}},
        {"unknown handler",
         ButtonScene(R"(["IoHandlers.Hit", "IoHandlers.Miss"])", kHandlersHere + ","),
         {},
         {"field \"onClick[1]\": IoHandlers has no handler \"Miss\" (its handlers: Hit, Add)"}},
        {"handler with no target in the scene",
         ButtonScene(R"(["IoHandlers.Hit"])", ""),
         {},
         {"object \"Btn\", component \"IoButton\", field \"onClick[0]\": no IoHandlers in the scene"}},
        {"malformed handler",
         ButtonScene(R"(["IoHandlers.Add:two"])", kHandlersHere + ","),
         {},
         {"field \"onClick[0]\": handler \"IoHandlers.Add:two\" should read \"Class.Handler\""}},
    };
    return cases;
}

// Takes over the whole set-up of SceneIoTest and gives these tests a suite name of their own.
class SceneFileErrorTest : public SceneIoTest {};

// All rows run in the fixture's single World, one after another. The checks at the end of the loop
// therefore also establish that the next row starts without objects from this one.
TEST_F(SceneFileErrorTest, EachBrokenFileIsReportedWithItsPlaceAndLeavesNothingBuilt) {
    for (const BrokenCase& c : Cases()) {
        // Adds the row's name to any failure reported inside this pass, since the line number
        // would be the same for all rows.
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps one row's materials.json or templates from being found
        // by the next. It is removed at the end of the pass.
        TempAssets assets;
        // Replaces the fixture folder that the base class set, so that templates, parts and
        // materials.json are looked up among the files written here.
        SceneManager::SetAssetsRoot(assets.Root());
        // The same scene name is registered again in each pass, now with the path of this row's
        // file.
        SceneManager::RegisterSceneFile("IoBroken", assets.Write("scenes/Broken.json", c.scene));
        // The extra files have to be on disk before LoadNow, because the scene refers to them
        // while it loads.
        for (const auto& [path, text] : c.otherFiles) assets.Write(path, text);
        // Stands for the scene that is being left. Without it, the check for an empty world could
        // not tell whether a failed load also clears away the old objects.
        GameObject::Create("FromTheSceneBefore");

        // Just SceneFileError is caught. An exception of another type leaves the loop and fails
        // the test, so a wrong kind of error cannot pass for a report.
        try {
            SceneManager::LoadNow("IoBroken");
            // ADD_FAILURE does not return from the test, unlike FAIL, so the remaining rows still
            // run.
            ADD_FAILURE() << "the broken file loaded";
        } catch (const SceneFileError& e) {
            // The pieces are checked separately and without stopping, so one run shows all those
            // that are absent from the message.
            for (const std::string& part : c.mentions) EXPECT_TRUE(Mentions(e.what(), part));
        }
        // Covers both the object created before the load and anything the broken file had built by
        // the time it failed.
        EXPECT_TRUE(world.AllObjects().empty()) << "a half-built scene was left behind";
        // After a failed load no scene counts as active, neither the previous one nor the broken
        // one.
        EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    }
}

// A scene name pointing at a folder, a device that never ends, a pipe nobody
// writes to or a file too big is no scene file: it says so at once instead of
// reading without end, waiting for ever or blaming the syntax.
TEST_F(SceneFileErrorTest, AFolderOrAnEndlessFileIsNamedForWhatItIs) {
    TempAssets assets;
    SceneManager::SetAssetsRoot(assets.Root());
    // The path is joined by hand because mkfifo creates the pipe itself; TempAssets::Write would
    // make an ordinary file.
    const std::string pipe = assets.Root() + "/pipe.json";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. A loader that opened the path before looking at its type would hang the test. The
    // assertion is fatal because the pipe row means nothing without the pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // One byte over the largest scene file, in a file with holes: nothing is written.
    const std::string big = assets.Write("big.json", "");
    // Sets the length to 4,194,304 + 1 = 4,194,305 bytes. The added part reads as zeros, which is
    // not JSON, so the size has to be noticed before the syntax.
    std::filesystem::resize_file(big, kLargestSceneFile + 1);
    // Pairs of a path and the message expected for it. Each message starts with the path exactly
    // as it was registered.
    const std::pair<std::string, std::string> cases[] = {
        {assets.Root(), assets.Root() + ": this is a folder, not a scene file"},
        {"/dev/zero", "/dev/zero: this is a pipe, a device or a socket, not a scene file"},
        {pipe, pipe + ": this is a pipe, a device or a socket, not a scene file"},
        {big, big + ": the file is larger than 4 MB, too big for a scene file"},
    };
    for (const auto& [path, message] : cases) {
        // RegisterSceneFile gets a full path here, so /dev/zero can be named although it lies
        // outside the assets folder.
        SceneManager::RegisterSceneFile("IoOdd", path);
        try {
            SceneManager::LoadNow("IoOdd");
            // The path is added to the failure text because this loop has no SCOPED_TRACE to tell
            // the rows apart.
            ADD_FAILURE() << path << " loaded";
        } catch (const SceneFileError& e) { EXPECT_TRUE(Mentions(e.what(), message)); }
    }
}

// The largest scene file is read whole: exactly at the limit, the loader goes
// on to what the file says.
TEST_F(SceneFileErrorTest, AFileOfExactlyTheLargestSizeIsRead) {
    TempAssets assets;
    SceneManager::SetAssetsRoot(assets.Root());
    // The tag is not registered, so the load must fail either way. What matters is the reason: a
    // complaint about the tag shows that the size was accepted and the JSON was parsed.
    const std::string text = R"({"objects": [{"name": "A", "tag": "nosuchtag"}]})";
    // Spaces after the closing brace are valid JSON, so they change the size and nothing else. The
    // text has 48 characters, which leaves 4,194,256 spaces to reach 4,194,304 bytes.
    const std::string path = assets.Write("full.json", text + std::string(kLargestSceneFile - text.size(), ' '));
    SceneManager::RegisterSceneFile("IoFull", path);
    try {
        SceneManager::LoadNow("IoFull");
        ADD_FAILURE() << "the scene with an unknown tag loaded";
    } catch (const SceneFileError& e) { EXPECT_TRUE(Mentions(e.what(), "unknown tag \"nosuchtag\"")); }
}

// The size limit counts every byte: a scene of exactly the limit loads whole
// (read a chunk at a time, the pieces joined in order), one byte more is refused.
TEST_F(SceneFileErrorTest, ASceneOfExactlyTheSizeLimitLoadsAndOneByteMoreIsRefused) {
    TempAssets assets;
    SceneManager::SetAssetsRoot(assets.Root());
    // The scene is cut in two inside the quotes of the label, so the label's length alone decides
    // the file's size.
    const std::string head = R"({"objects": [{"name": "A", "components": [{"type": "IoProbe", "label": ")";
    const std::string tail = R"("}]}]})";
    // The same value as kLargestSceneFile; the two have to change together.
    const size_t limit = size_t{4} << 20;
    std::string label;
    // The head has 72 bytes and the tail 6, so the label grows to 4,194,304 - 78 = 4,194,226
    // letters. Plain letters need no escaping, so one letter is one byte in the file. The alphabet
    // repeats every 26 letters, which does not divide a power of two, so chunks of such a size
    // joined in the wrong order would spoil the pattern; a single repeated letter would hide that.
    for (size_t i = 0; label.size() < limit - head.size() - tail.size(); ++i) label += char('a' + i % 26);
    SceneManager::RegisterSceneFile("IoBig", assets.Write("scenes/Big.json", head + label + tail));
    SceneManager::LoadNow("IoBig");
    // Fatal, because the next line dereferences the object.
    ASSERT_NE(GameObject::Find("A"), nullptr);
    // Compared with == inside EXPECT_TRUE so that a failure prints the short message instead of
    // two texts of 4 MB.
    EXPECT_TRUE(GameObject::Find("A")->GetComponent<IoProbe>()->label == label) << "the label was not read whole";

    // The extra letter goes inside the label, so the file is still valid JSON and its size is the
    // sole reason to refuse it.
    SceneManager::RegisterSceneFile("IoBigger", assets.Write("scenes/Bigger.json", head + label + "b" + tail));
    try {
        SceneManager::LoadNow("IoBigger");
        ADD_FAILURE() << "a file one byte over the limit loaded";
    } catch (const SceneFileError& e) {
        EXPECT_TRUE(Mentions(e.what(), "Bigger.json: the file is larger than 4 MB, too big for a scene file"));
    }
}

// The new assets folder is empty, without even a scenes subfolder, so the load fails on opening
// the file.
TEST_F(SceneFileErrorTest, AMissingSceneFileIsNamed) {
    TempAssets assets;
    SceneManager::SetAssetsRoot(assets.Root());
    // RegisterScene takes a name below the scenes folder of the current assets root, unlike
    // RegisterSceneFile, which is given a path. The expected message shows the resolved
    // scenes/Shop.json.
    SceneManager::RegisterScene("Shop", "Shop.json");
    try {
        SceneManager::LoadNow("Shop");
        // FAIL returns from the test at once, which is fine here because there are no further rows
        // to run.
        FAIL() << "loaded";
    } catch (const SceneFileError& e) {
        EXPECT_TRUE(Mentions(e.what(), "scenes/Shop.json: the file cannot be opened"));
    }
}

}  // namespace
}  // namespace scene_io_test
