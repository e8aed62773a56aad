/*
 * Checks when behaviours wake, enable, start, disable and are destroyed, and how signals, copies
 * and delayed calls follow those rules. Probes write each callback to a journal owned by the
 * fixture, and the tests compare its entries. Waking and enabling happen inside the call that
 * activates an object, whereas starts and destruction wait for an engine step. Tests therefore
 * often clear the journal after setup to look at one stage alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// Note uses this without a null check, so the fixture's SetUp points it at the journal before a
// test makes its first probe.
std::vector<std::string>* gJournal = nullptr;
void Note(const std::string& s) { gJournal->push_back(s); }

class Probe : public Behaviour {
  // Listing tag here lets Instantiate carry it to a copy, and listing Ping lets Invoke find it by
  // name.
  DESCRIBE(Probe, Behaviour, Optional(tag), Calls(Ping))

  void Awake() override {
    Note(tag + ".awake");
    if (hideOnWake) gameObject().SetActive(false);
  }
  void OnEnable() override { Note(tag + ".enable"); }
  void Start() override { Note(tag + ".start"); }
  // Counted instead of noted, so journal comparisons are not filled with one entry per frame.
  void Update() override { ++updates; }
  void OnDisable() override { Note(tag + ".disable"); }
  void OnDestroy() override { Note(tag + ".destroy"); }
  void Ping() { Note(tag + ".ping"); }

  std::string tag = "p";
  bool hideOnWake = false;
  int updates = 0;
};

class Early : public Probe {
  DESCRIBE(Early, Probe)
  int StartOrder() const override { return -10; }
};

class LifecycleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gJournal = &journal;
  }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, WakesAllBeforeAnyStartAndStartsAfterTheActivatingCall) {
  auto* a = Make("a");
  // Made inactive first so the tags can be set before waking. On an active object Awake would
  // already have run with the default tag "p".
  a->SetActive(false);
  auto* pa = a->AddComponent<Probe>();
  pa->tag = "a";
  auto* b = Make("b", &a->transform());
  auto* pb = b->AddComponent<Probe>();
  pb->tag = "b";
  EXPECT_TRUE(journal.empty()) << "an inactive object does not wake";
  a->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
  engine().Step();
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[4], "a.start");
  EXPECT_EQ(journal[5], "b.start");
  EXPECT_EQ(pa->updates, 1);
}

TEST_F(LifecycleTest, StartOrderPutsEarlyComponentsFirst) {
  auto* o = Make("o");
  o->AddComponent<Probe>()->tag = "late";
  o->AddComponent<Early>()->tag = "early";
  // Drops the wake and enable entries, which were written before the tags were assigned.
  journal.clear();
  engine().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"early.start", "late.start"}));
}

TEST_F(LifecycleTest, DisableFiresOncePerChangeAndHidingKeepsEnabled) {
  auto* parent = Make("parent");
  auto* child = Make("child", &parent->transform());
  auto* p = child->AddComponent<Probe>();
  engine().Step();
  journal.clear();
  parent->SetActive(false);
  p->SetEnabled(false);  // already stopped: no second disable
  EXPECT_EQ(journal, (std::vector<std::string>{"p.disable"}));
  EXPECT_FALSE(p->enabled());
  // The probe's own switch is on again, but with its parent still hidden it does not run. OnEnable
  // waits until the parent is shown.
  p->SetEnabled(true);
  EXPECT_TRUE(p->enabled()) << "hiding leaves enabled alone";
  EXPECT_FALSE(p->isActiveAndEnabled());
  parent->SetActive(true);
  EXPECT_EQ(journal.back(), "p.enable");
}

// A behaviour disabled when its scene starts keeps its start for its first enabling, runs it after
// the enabling call has returned, and never again.
TEST_F(LifecycleTest, ADisabledBehaviourStartsOnItsFirstEnabling) {
  auto* o = Make("o");
  auto* p = o->AddComponent<Probe>();
  p->SetEnabled(false);
  Steps(3);
  EXPECT_FALSE(p->started());
  journal.clear();
  p->SetEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.enable"}));
  engine().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.enable", "p.start"}));
  p->SetEnabled(false);
  // Switching off and on again enables the probe a second time but does not queue another start.
  p->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.start"), 1);
}

TEST_F(LifecycleTest, ABehaviourMayHideItsOwnObjectWhileWaking) {
  auto* o = Make("o");
  o->SetActive(false);
  auto* p = o->AddComponent<Probe>();
  p->hideOnWake = true;
  o->SetActive(true);
  EXPECT_FALSE(o->activeSelf());
  // Hiding during Awake cuts the sequence short: neither enable nor disable follows, and no start
  // is left pending.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.awake"}));
  engine().Step();
  EXPECT_FALSE(p->started());
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndRefsGoEmpty) {
  auto* o = Make("o");
  Ref<Probe> ref = o->AddComponent<Probe>();
  Ref<GameObject> obj = o;
  engine().Step();
  engine().Destroy(o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  engine().Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj);
  // An empty ref throws when used, so a stale reference does not reach freed memory.
  EXPECT_THROW(ref->Ping(), EmptyRefError);
  EXPECT_EQ(journal.back(), "p.destroy");
}

TEST_F(LifecycleTest, ExceptionEndsOnlyTheCallbackAndIsLoggedWithThePath) {
  ExpectErrors();
  auto* o = Make("thrower");
  auto* p = o->AddComponent<Probe>();
  Signal<> s;
  int after = 0;
  s.Connect(p, [] { throw std::runtime_error("boom"); });
  // A second handler with the same owner shows that Raise goes on to the next subscriber after one
  // has thrown.
  s.Connect(p, [&] { ++after; });
  s.Raise();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(console().Contains("thrower (Probe)"));
}

TEST_F(LifecycleTest, SignalsCallInOrderAllowEditsDuringACallAndEndWithTheirOwner) {
  auto* o = Make("o");
  auto* p = o->AddComponent<Probe>();
  Signal<int> s;
  std::vector<int> calls;
  // Declared ahead of the first handler, which captures it by reference; the real id is filled in
  // before the first Raise.
  ConnectionId second = 0;
  s.Connect(p, [&](int v) {
    calls.push_back(v);
    // Takes effect within the raise in progress, so the second handler never runs and no 101
    // appears. The nested Raise(2) comes here again with an id already gone, and records just 2.
    s.Disconnect(second);
    if (v == 1) s.Raise(2);
  });
  second = s.Connect(p, [&](int v) { calls.push_back(100 + v); });
  s.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The remaining connection is removed along with its owner, with no explicit Disconnect.
  engine().Destroy(o);
  engine().Step();
  EXPECT_FALSE(s.HasSubscribers());
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsWakesAtOnceAndStartsLater) {
  auto* o = Make("template");
  auto* child = Make("child", &o->transform());
  auto* p = o->AddComponent<Probe>();
  p->tag = "t";
  child->AddComponent<Probe>()->tag = "c";
  engine().Step();
  journal.clear();
  GameObject* copy = engine().Instantiate(*o);
  EXPECT_EQ(journal, (std::vector<std::string>{"t.awake", "t.enable", "c.awake", "c.enable"}))
      << "the copy's children wake with it";
  EXPECT_NE(copy->Find("child"), nullptr);
  // The copy has a child of its own and does not share the template's.
  EXPECT_NE(copy->Find("child"), child);
  EXPECT_TRUE(copy->Find("child")->activeInHierarchy());
  engine().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"t.awake", "t.enable", "c.awake", "c.enable", "t.start", "c.start"}));
}

TEST_F(LifecycleTest, CallsByNameUseGameTime) {
  auto* o = Make("o");
  auto* p = o->AddComponent<Probe>();
  engine().Step();
  journal.clear();
  p->Invoke("Ping", 0.5f);
  // Set after Invoke and still counted, because the delay runs on scaled time. At half speed 0.5
  // seconds take about 60 steps of a sixtieth: 59 steps reach 0.492 and 61 reach 0.508, so
  // rounding at the boundary cannot decide the result.
  engine().SetTimeScale(0.5f);
  Steps(59);
  EXPECT_TRUE(journal.empty());
  Steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.ping"}));
}

}  // namespace
}  // namespace oj
