// The popup manager: one instance per type, the most recently opened at the head, the input
// block, and close callbacks that run exactly once.
#include "game/shell/ui/dialog_manager.h"

#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

// The manager is asked for popups by type, so two otherwise empty types are enough to test order
// and reuse.
class ProbeDialogA : public Dialog {
  DESCRIBE(ProbeDialogA, Dialog)
};
class ProbeDialogB : public Dialog {
  DESCRIBE(ProbeDialogB, Dialog)
};

class DialogManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = Make("popups");
    GameObject* templates = Make("templates", &root->transform());
    // The inactive parent keeps both templates out of the active hierarchy, while opened instances
    // go under the separate, active "open" object.
    templates->SetActive(false);
    open = Make("open", &root->transform());
    a = Make("a", &templates->transform())->AddComponent<ProbeDialogA>();
    b = Make("b", &templates->transform())->AddComponent<ProbeDialogB>();
    // The parent and the template list are set before the first step, so they are in place by the
    // time the manager gets its first frame.
    manager = root->AddComponent<DialogManager>();
    manager->dialogParent = &open->transform();
    manager->dialogs = {a, b};
    engine().Step();
  }

  // Counts hidden children too, so a closed popup that is kept for reuse still counts as one.
  int InstancesUnderOpen() const { return open->transform().childCount(); }

  GameObject* open = nullptr;
  ProbeDialogA* a = nullptr;
  ProbeDialogB* b = nullptr;
  DialogManager* manager = nullptr;
};

// The second open comes without a close in between. It passes no open callback, so `opened` stays
// at 1, and closing runs only the close callback given last.
TEST_F(DialogManagerTest, OpeningReusesOneInstanceAndReplacesItsCallbacks) {
  int opened = 0, closedFirst = 0, closedSecond = 0;
  ProbeDialogA* first = manager->OpenDialog<ProbeDialogA>([&] { ++opened; }, [&] { ++closedFirst; });
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, a) << "an instance, not the template";
  EXPECT_TRUE(first->gameObject().activeInHierarchy());
  EXPECT_EQ(opened, 1);

  ProbeDialogA* again = manager->OpenDialog<ProbeDialogA>(nullptr, [&] { ++closedSecond; });
  EXPECT_EQ(again, first);
  EXPECT_EQ(opened, 1) << "the open callback was replaced by none";
  manager->CloseDialog<ProbeDialogA>();
  EXPECT_EQ(closedFirst, 0);
  EXPECT_EQ(closedSecond, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());

  for (int i = 0; i < 3; ++i) {
    manager->OpenDialog<ProbeDialogA>();
    manager->CloseDialog<ProbeDialogA>();
  }
  // Destruction takes effect at the end of a frame, so one is stepped before counting; a duplicate
  // that was queued for removal would not distort the result.
  engine().Step();
  EXPECT_EQ(InstancesUnderOpen(), 1) << "made once, reused ever after";
  EXPECT_EQ(manager->GetDialog<ProbeDialogA>(), first);
}

// B is opened second, so it takes the head of the list and sibling index 1, above A at 0. Closing
// B brings A back to the head, and the block lasts until A closes as well.
TEST_F(DialogManagerTest, TheInputBlockFollowsTheMostRecentlyOpenedPopup) {
  EXPECT_FALSE(manager->IsOpenDialog());
  ProbeDialogA* da = manager->OpenDialog<ProbeDialogA>();
  ProbeDialogB* db = manager->OpenDialog<ProbeDialogB>();
  ASSERT_TRUE(da && db);
  EXPECT_EQ(manager->DialogOnActive().front().get(), db);
  EXPECT_EQ(db->transform().GetSiblingIndex(), 1) << "drawn over the popup below it";
  manager->CloseDialog<ProbeDialogB>();
  EXPECT_TRUE(manager->IsOpenDialog()) << "A is still open and at the head again";
  manager->CloseDialog<ProbeDialogA>();
  EXPECT_FALSE(manager->IsOpenDialog());

  // Hidden by other means while at the head: no longer open, even with another one shown.
  manager->OpenDialog<ProbeDialogA>();
  manager->OpenDialog<ProbeDialogB>();
  // Hiding the object directly bypasses CloseDialog, so B stays at the head. IsOpenDialog answers
  // for the head alone, which is why it is false although A is still showing. `db` is still valid
  // because closing without onKill keeps the instance.
  db->gameObject().SetActive(false);
  EXPECT_FALSE(manager->IsOpenDialog());
}

// With the flag off, CloseDialog still deactivates the popup but leaves the close callback unrun.
TEST_F(DialogManagerTest, ClosingWithTheCallbackDisabledOnlyHides) {
  int ran = 0;
  ProbeDialogA* da = manager->OpenDialog<ProbeDialogA>(nullptr, [&] { ++ran; });
  da->SetIsOnCloseComplele(false);
  manager->CloseDialog<ProbeDialogA>();
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(da->gameObject().activeSelf());
}

TEST_F(DialogManagerTest, AKilledPopupRunsItsCloseCallbackOnceAndIsMadeAgain) {
  // Set on the template before the first open, so the instance made from it carries the flag. The
  // callback runs during CloseDialog, and the destruction in the next step must not run it again.
  a->onKill = true;
  int ran = 0;
  ProbeDialogA* first = manager->OpenDialog<ProbeDialogA>(nullptr, [&] { ++ran; });
  manager->CloseDialog<ProbeDialogA>();
  EXPECT_EQ(ran, 1);
  engine().Step();  // destroyed at the end of the frame
  EXPECT_EQ(ran, 1) << "destruction must not load or revive a second time";
  EXPECT_EQ(InstancesUnderOpen(), 0);
  EXPECT_EQ(manager->GetDialog<ProbeDialogA>(), nullptr);

  // `first` points to a destroyed object by now, so it is neither dereferenced nor compared: the
  // new instance could even have the same address.
  ProbeDialogA* second = manager->OpenDialog<ProbeDialogA>();
  EXPECT_NE(second, nullptr);
  EXPECT_TRUE(second->gameObject().activeSelf());
  (void)first;
}

// Here CloseDialog is never called; destruction itself has to run the pending close callback, or
// the action waiting on the popup would be lost.
TEST_F(DialogManagerTest, APopupDestroyedBeforeItClosedStillHandsOverItsAction) {
  int ran = 0;
  ProbeDialogA* da = manager->OpenDialog<ProbeDialogA>(nullptr, [&] { ++ran; });
  engine().Destroy(&da->gameObject());
  engine().Step();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(manager->IsOpenDialog());
}

// With B's template removed from the list, opening it gives null, and closing a type that has no
// instance does nothing.
TEST_F(DialogManagerTest, UnknownTypesAndMissingInstancesAreReportedNotFatal) {
  manager->dialogs = {a};
  EXPECT_EQ(manager->OpenDialog<ProbeDialogB>(), nullptr);
  manager->CloseDialog<ProbeDialogB>();
  EXPECT_FALSE(manager->IsOpenDialog());
}

}  // namespace
}  // namespace oj::test
