/*
 * Saves models to the two kinds of store, named blobs that can be joined into one string and a
 * directory of XML files, and loads them back. Round trips delete the models in between, so
 * whatever is found afterwards came from the store. Other tests damage the store first and check
 * that the load reports the fault and registers nothing from it. Loads report through callbacks
 * into a LoadOutcome, while more detailed reasons are read from the captured log. The blob text
 * tests at the end need no models.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/models/empty_model.hpp"
#include "core/models/manifest.hpp"
#include "core/models/model_blobs.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "tests/core/models/test_models.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {
namespace {

namespace fs = std::filesystem;
using vantrel::models::EmptyModel;
using vantrel::models::Manifest;
using vantrel::models::Model;
using vantrel::models::ModelBlobs;
using vantrel::models::ModelLoadCallbacks;

// What a load reported, for the checks.
struct LoadOutcome {
  // Becomes true for loads that are then refused too, so started without done marks a failure.
  bool started = false;
  bool done = false;
  std::shared_ptr<Node> result;
  std::vector<std::string> errors;

  // The callbacks capture this object's address, so it has to stay in place until the load has
  // finished. With onProgress left null, these loads also show that a callback may be missing.
  ModelLoadCallbacks<Node> Callbacks() {
    return {.onStart = [this] { started = true; },
            .onProgress = nullptr,
            .onDone =
                [this](std::shared_ptr<Node> node) {
                  done = true;
                  result = std::move(node);
                },
            .onError = [this](const std::string& error) { errors.push_back(error); }};
  }
};

// A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The parent directory must exist already, since a failed open is not
// reported.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class ModelPersistence : public ModelStoreTest {
 protected:
  // Two models that hold each other, with plain values to carry across.
  void MakePair() {
    auto first = Model::Create<Node>();
    auto second = Model::Create<SubNode>();
    // Holds the characters that XML has to escape, in the text and the quotes alike.
    first->Label = "first <&> \"quoted\"";
    first->Weight = -7;
    // Larger than 32 bits can hold, so a value narrowed on the way would not compare equal.
    first->Big = 5'000'000'000;
    // Neither 0.1 nor a third has an exact binary form. The exact comparison after loading
    // therefore demands that enough digits are written.
    first->Scale = 0.1f;
    first->Ratio = 1.0 / 3.0;
    first->Flag = true;
    // The two references form a cycle, so a loader can't finish one model's references before the
    // other model exists.
    first->Next.SetModel(second);
    second->Next.SetModel(first);
    m_firstId = first->Id();
    m_secondId = second->Id();
  }

  // The loaded pair: the same values, references restored and counted once each way.
  void ExpectPairLoaded() {
    auto first = Model::Find<Node>(m_firstId);
    auto second = Model::Find<SubNode>(m_secondId);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Label, "first <&> \"quoted\"");
    EXPECT_EQ(first->Weight, -7);
    EXPECT_EQ(first->Big, 5'000'000'000);
    EXPECT_EQ(first->Scale, 0.1f);
    EXPECT_EQ(first->Ratio, 1.0 / 3.0);
    EXPECT_TRUE(first->Flag);
    EXPECT_EQ(first->Next.GetModel(), second);
    EXPECT_EQ(second->Next.GetModel(), first);
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_EQ(second->RefCount(), 1);
  }

  // Ids are kept instead of pointers, because a load creates new objects under the old ids.
  std::string m_firstId;
  std::string m_secondId;
};

TEST_F(ModelPersistence, ModelsThatReferenceEachOtherRoundTripThroughBlobs) {
  engine::World world;
  MakePair();
  std::optional<ModelBlobs> saved = Model::SaveAll();
  ASSERT_TRUE(saved);
  // The manifest comes first, so in the joined text it is the leading key.
  EXPECT_EQ(saved->Entries().front().first, "manifest");
  std::optional<std::string> text = saved->ToString();
  ASSERT_TRUE(text);
  // Empties the registry, so the pair found later can't be the one just saved.
  Model::DeleteAll();

  LoadOutcome outcome;
  Model::Load<Node>(ModelBlobs::FromString(*text), outcome.Callbacks());
  world.Step(1.0 / 60);
  EXPECT_TRUE(outcome.started);
  ASSERT_TRUE(outcome.done) << (outcome.errors.empty() ? "" : outcome.errors.front());
  // MakePair creates the SubNode second, so a load asked for Node hands back an object of the
  // derived class.
  EXPECT_EQ(outcome.result, Model::Find(Manifest::Instance().Entries.back().Id));  // the last one made
  ExpectPairLoaded();
}

TEST_F(ModelPersistence, ModelsThatReferenceEachOtherRoundTripThroughADirectory) {
  engine::World world;
  TempDir temp;
  const fs::path store = temp.Path() / "store";
  MakePair();
  // Just the first model is passed, yet the second is written as well, because saving follows
  // references. The store directory does not exist beforehand and is created by the save.
  ASSERT_TRUE(Model::Save(store.string(), Model::Find(m_firstId)));
  EXPECT_TRUE(fs::exists(store / "manifest.xml"));
  EXPECT_TRUE(fs::exists(store / (m_firstId + ".xml")));
  EXPECT_TRUE(fs::exists(store / (m_secondId + ".xml")));
  Model::DeleteAll();

  LoadOutcome outcome;
  Model::Load<Node>(store.string(), outcome.Callbacks());
  world.Step(1.0 / 60);
  ASSERT_TRUE(outcome.done) << (outcome.errors.empty() ? "" : outcome.errors.front());
  ExpectPairLoaded();
}

TEST_F(ModelPersistence, SavingToADirectoryReplacesOnlyTheStoresOwnFiles) {
  TempDir temp;
  const fs::path store = temp.Path();
  // A GUID followed by .xml is the form of the store's own files, so this one is cleared away. The
  // other two names come close to the store's files or have nothing to do with them, and must
  // stay.
  const std::string staleModel = "0f8fad5b-d9cb-469f-a165-70867728950e.xml";
  for (const std::string& name : {std::string("notes.txt"), std::string("manifest.xml.bak"), staleModel})
    WriteFile(store / name, "keep?");
  // A subdirectory must survive the save too.
  fs::create_directory(store / "sub");
  auto model = Model::Create<EmptyModel>();
  ASSERT_TRUE(Model::SaveAll(store.string()));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(store)) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order and the model's id is not known in advance, so both
  // lists are sorted before they are compared.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected{"manifest.xml", "manifest.xml.bak", "notes.txt", "sub", model->Id() + ".xml"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_NE(ReadFile(store / "manifest.xml").find("vantrel::models::EmptyModel"), std::string::npos);
}

TEST_F(ModelPersistence, AnIdThatIsNotAGuidIsNeverSavedAsAFileName) {
  TempDir temp;
  const fs::path store = temp.Path() / "store";
  fs::create_directory(store);
  WriteFile(store / "manifest.xml", "old");
  auto model = Model::Create<EmptyModel>();
  // Used as a file name, this id would lead out of the store to escaped.xml in the directory above
  // it, the path checked below.
  model->SetId("../escaped");
  engine::LogCapture log;
  EXPECT_FALSE(Model::SaveAll(store.string()));
  EXPECT_TRUE(log.Contains("'../escaped' is not a GUID"));
  EXPECT_FALSE(fs::exists(temp.Path() / "escaped.xml"));
  EXPECT_EQ(ReadFile(store / "manifest.xml"), "old");  // the refused save touched nothing
}

// A manifest naming a class that is not registered, or an id that would leave the
// directory, is refused before anything is read for that entry.
TEST_F(ModelPersistence, ADirectoryManifestWithAnUnknownTypeOrAPathIdIsRefused) {
  struct Case {
    std::string id;
    std::string type;
    std::string logged;
  };
  // Each case spoils one field and keeps the other valid, so the logged text shows which check
  // refused the entry.
  const std::vector<Case> cases{
      {"0f8fad5b-d9cb-469f-a165-70867728950e", "std::filesystem::path", "is not a registered model type"},
      {"../outside", "yolkrise::testing::Node", "'../outside' because its id is not a GUID"},
  };
  for (const Case& c : cases) {
    engine::World world;
    TempDir temp;
    const fs::path store = temp.Path() / "store";
    fs::create_directory(store);
    // The file that the path id points to really exists, so the refusal can't be put down to a
    // missing file.
    WriteFile(temp.Path() / "outside.xml", "<Node><Id>../outside</Id></Node>");
    WriteFile(store / "manifest.xml", "<Manifest><Entries><ModelEntry><Id>" + c.id + "</Id><Type>" + c.type +
                                          "</Type></ModelEntry></Entries></Manifest>");
    engine::LogCapture log;
    LoadOutcome outcome;
    Model::Load<Node>(store.string(), outcome.Callbacks());
    world.Step(1.0 / 60);
    EXPECT_FALSE(outcome.done) << c.id;
    EXPECT_TRUE(log.Contains(c.logged)) << c.id;
    // Both cases give the caller the same general error; the particular reason goes to the log.
    EXPECT_EQ(outcome.errors,
              (std::vector<std::string>{"Failed to deserialize type '" + c.type + "' with id '" + c.id + "'"}));
    EXPECT_TRUE(Model::GetAll().empty());
  }
}

TEST_F(ModelPersistence, AFailedEntryLeavesNoPartOfTheStoreRegistered) {
  engine::World world;
  auto kept = Model::Create<Node>();  // registered before the load: stays
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  std::optional<ModelBlobs> blobs = Model::Save({a, b}, false);
  // The ids are taken before the models are deleted, as the filter and the expected error both
  // need them.
  const std::string aId = a->Id();
  const std::string bId = b->Id();
  a->Delete();
  b->Delete();
  ModelBlobs broken;
  for (const auto& [key, value] : blobs->Entries())
    if (key != aId) broken.Set(key, value);  // the manifest names a, whose blob is gone

  LoadOutcome outcome;
  Model::Load<Node>(broken, outcome.Callbacks());
  world.Step(1.0 / 60);
  EXPECT_FALSE(outcome.done);
  ASSERT_EQ(outcome.errors.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(outcome.errors[0].rfind("Failed to deserialize type 'yolkrise::testing::Node' with id '" + aId, 0), 0u);
  // The blob of b is intact, yet b must not be registered either: one bad entry undoes the whole
  // load.
  EXPECT_EQ(Model::GetAll(), (std::vector<std::shared_ptr<Model>>{kept}));
}

TEST_F(ModelPersistence, LoadReportsMissingOrBrokenInput) {
  engine::World world;
  TempDir temp;
  ModelBlobs noManifest;
  // The blobs are not empty, so what is reported is the missing manifest key.
  noManifest.Set("x", "y");
  ModelBlobs badManifest;
  // Cut off before its closing tags, so it does not parse as XML.
  badManifest.Set("manifest", "<Manifest><Entries>");
  struct Case {
    // A function, because the cases call different overloads of Load, for blobs and for a
    // directory.
    std::function<void(LoadOutcome&)> load;
    std::string error;
  };
  // The last case passes a directory that exists but holds no manifest.xml; it gives the same
  // error as a manifest that does not parse.
  const std::vector<Case> cases{
      {[](LoadOutcome& o) { Model::Load<Node>(std::optional<ModelBlobs>(), o.Callbacks()); },
       "Failed to load modelBlobs because it is null."},
      {[&](LoadOutcome& o) { Model::Load<Node>(noManifest, o.Callbacks()); },
       "Failed to load modelBlobs as it does not contain a manifest."},
      {[&](LoadOutcome& o) { Model::Load<Node>(badManifest, o.Callbacks()); }, "Failed to deserialize manifest."},
      {[](LoadOutcome& o) { Model::Load<Node>(std::string(), o.Callbacks()); },
       "Failed to load models because the given directory is null or empty."},
      {[&](LoadOutcome& o) { Model::Load<Node>((temp.Path() / "none").string(), o.Callbacks()); },
       "Failed to load models because the given directory does not exist."},
      {[&](LoadOutcome& o) { Model::Load<Node>(temp.Path().string(), o.Callbacks()); },
       "Failed to deserialize manifest."},
  };
  for (const Case& c : cases) {
    LoadOutcome outcome;
    c.load(outcome);
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.done);
    // No World::Step has run here, so these failures reach the callback before Load returns.
    EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error});
  }
}

TEST_F(ModelPersistence, ABlobWithAValueOfTheWrongKindIsNotLoaded) {
  engine::World world;
  auto node = Model::Create<Node>();
  std::optional<ModelBlobs> blobs = Model::Save(node);
  const std::string id = node->Id();
  node->Delete();
  std::string text = *blobs->Find(id);
  const auto at = text.find("<Weight>0</Weight>");
  ASSERT_NE(at, std::string::npos);
  // 18 is the length of "<Weight>0</Weight>": 8 for the opening tag, 1 for the digit and 9 for the
  // closing tag. The XML stays well formed, so the load has to fail on the value itself.
  text.replace(at, 18, "<Weight>heavy</Weight>");
  blobs->Set(id, text);
  LoadOutcome outcome;
  Model::Load<Node>(blobs, outcome.Callbacks());
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(outcome.errors.size(), 1u);
  EXPECT_TRUE(Model::GetAll().empty());
}

TEST_F(ModelPersistence, AModelRefHoldingNothingReadsBackHoldingNothing) {
  engine::World world;
  auto node = Model::Create<Node>();
  std::optional<ModelBlobs> blobs = Model::Save(node);
  // An empty reference is written as an empty element, not left out.
  EXPECT_NE(blobs->Find(node->Id())->find("<Next />"), std::string::npos);
  node->Delete();
  LoadOutcome outcome;
  Model::Load<Node>(blobs, outcome.Callbacks());
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.result->Next.GetModel(), nullptr);
  EXPECT_EQ(outcome.result->Children.Count(), 0u);
}

TEST_F(ModelPersistence, CollectingAListSkipsAMissingIdWithOneError) {
  engine::World world;
  auto owner = Model::Create<Node>();
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  owner->Children.Add(a);
  owner->Children.Add(b);
  // The false keeps the save to the models listed, without following the owner's references.
  std::optional<ModelBlobs> blobs = Model::Save({owner, a}, false);  // b is not saved
  const std::string bId = b->Id();
  Model::DeleteAll();
  engine::LogCapture log;
  LoadOutcome outcome;
  Model::Load<Node>(blobs, outcome.Callbacks());
  ASSERT_TRUE(outcome.done);
  auto loaded = Model::Find<Node>(owner->Id());
  ASSERT_TRUE(loaded);
  // A list item that can't be found is dropped and the load still succeeds. This differs from an
  // entry the manifest names but the blobs lack, which fails the load.
  ASSERT_EQ(loaded->Children.Count(), 1u);
  EXPECT_EQ(loaded->Children[0]->Id(), a->Id());
  EXPECT_EQ(log.Count(bId), 1);
  EXPECT_TRUE(log.Contains("Could not collect reference of 'yolkrise::testing::Node' with id '" + bId + "'"));
}

TEST(ModelBlobsText, JoinsAndSplitsWithTheSeparator) {
  ModelBlobs blobs;
  blobs.Set("manifest", "<Manifest />");
  blobs.Set("id-1", "<Node />");
  const std::optional<std::string> text = blobs.ToString();
  ASSERT_TRUE(text);
  // Keys and values alternate, so two entries make four pieces with three separators.
  EXPECT_EQ(*text, "manifest~<Manifest />~id-1~<Node />");
  EXPECT_EQ(ModelBlobs::FromString(*text), blobs);
  EXPECT_EQ(blobs.ToString('|'), "manifest|<Manifest />|id-1|<Node />");
}

TEST(ModelBlobsText, PairsPiecesAndRefusesWhatCannotRoundTrip) {
  // A first piece that is empty leaves the second as the first key; a trailing key is dropped.
  std::optional<ModelBlobs> split = ModelBlobs::FromString("~key~value~dangling");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->Entries(), (std::vector<ModelBlobs::Entry>{{"key", "value"}}));
  // A separator given as a string view works as a pattern: "-+" matches a run of dashes of
  // whatever length, so "--" and "---" both split, giving a, 1, b, 2.
  std::optional<ModelBlobs> byPattern = ModelBlobs::FromString("a--1---b--2", std::string_view("-+"));
  ASSERT_TRUE(byPattern);
  EXPECT_EQ(byPattern->Entries(), (std::vector<ModelBlobs::Entry>{{"a", "1"}, {"b", "2"}}));

  engine::LogCapture log;
  ModelBlobs tilde;
  // Joined with "~", this entry would split again into three pieces, and "b</Label>" would be
  // taken for a key. The join is refused instead.
  tilde.Set("manifest", "<Label>a~b</Label>");
  EXPECT_EQ(tilde.ToString(), std::nullopt);
  EXPECT_TRUE(log.Contains("contains the separator"));
  EXPECT_EQ(ModelBlobs().ToString(), std::nullopt);
  EXPECT_TRUE(log.Contains("Can't join ModelBlobs because there are none!"));
  // An empty separator is refused both when joining and when splitting.
  EXPECT_EQ(tilde.ToString(std::string_view()), std::nullopt);
  EXPECT_TRUE(log.Contains("Can't join ModelBlobs if the given seperator is empty or null!"));
  EXPECT_EQ(ModelBlobs::FromString(""), std::nullopt);
  EXPECT_TRUE(log.Contains("Can't split string into ModelBlobs if the given string is empty or null!"));
  EXPECT_EQ(ModelBlobs::FromString("a~b", std::string_view()), std::nullopt);
  EXPECT_TRUE(log.Contains("Can't split string into ModelBlobs if the given seperator is empty or null!"));
}

TEST_F(ModelPersistence, SavingNothingLogsTheReason) {
  engine::LogCapture log;
  EXPECT_EQ(Model::Save(std::shared_ptr<Model>()), std::nullopt);
  EXPECT_FALSE(Model::Save(std::string(), std::vector<std::shared_ptr<Model>>{}, false));
  EXPECT_FALSE(Model::Save(std::string("somewhere"), std::shared_ptr<Model>()));
  // The two come from the null model given to the blob form and to the directory form. The call
  // with an empty directory name logs its own message instead.
  EXPECT_EQ(log.Count("Can't save Model if the given value is null!"), 2);
  EXPECT_TRUE(log.Contains("Can't save Models if the given directory name is empty!"));
}

TEST_F(ModelPersistence, TheManifestListsIdAndFullClassName) {
  auto model = Model::Create<SubNode>();
  // Goes straight through the XML text, with neither blobs nor a directory involved.
  std::optional<Manifest> read = Manifest::FromXml(Manifest::Save({model}));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Entries.size(), 1u);
  EXPECT_EQ(read->Entries[0].Id, model->Id());
  EXPECT_EQ(read->Entries[0].Type, "yolkrise::testing::SubNode");
}

}  // namespace
}  // namespace yolkrise::testing
