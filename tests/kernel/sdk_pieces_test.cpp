/*
 * Covers small helpers that do not depend on each other: enumeration name lists, date and text
 * functions, reactive values, time-driven motions, a consent prompt and a certificate check pinned
 * to one key. Each test builds its own objects. The motion tests count engine steps, 48 of them to
 * 0.8 s, and change the time scale to tell real time from game time. The certificate test creates
 * a fresh key and certificate with OpenSSL, so it needs no stored file.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/render/graphic_access.h"
#include "kernel/ask_script.h"
#include "kernel/enum_list.h"
#include "kernel/inspector_annotations.h"
#include "kernel/int_script.h"
#include "kernel/motion_scripts.h"
#include "kernel/pinned_key_certificate.h"
#include "kernel/reactive.h"
#include "kernel/sdk_action_script.h"
#include "kernel/sdk_extensions.h"
#include "kernel/stop_time.h"
#include "platform/net/certificate.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class SdkPiecesTest : public test::EngineTest {};

// A drawn thing with a tint, as the fade sees it.
class Tint : public Behaviour {
 public:
  DESCRIBE(Tint, Behaviour)
  Color color() const { return tint; }
  void SetColor(Color c) { tint = c; }
  // Green and blue differ from red so that a fade which overwrote the colour, and not just its
  // alpha, would show.
  Color tint{1, 0.5f, 0.5f, 1};
};

TEST_F(SdkPiecesTest, EnumListsFindPublisherEnumerationsByName) {
  EnumList keys("RemoteConfigKey");
  EXPECT_TRUE(keys.Found);
  EXPECT_EQ(keys.GetName(301), "check_internet_time_gap");
  EXPECT_EQ(keys.GetName(16), "ErrNotFound");  // no member has 16
  EnumList quest(BuiltInEnumType::QuestEnum);
  // An enumeration that is not found still answers, with its own name in the text, while the
  // static lookup by an unknown name gives a plain "not found".
  EXPECT_FALSE(quest.Found);
  EXPECT_EQ(quest.GetName(0), "ErrNotFound_QuestEnum");
  EXPECT_EQ(EnumList::GetName("Nothing", 1), "not found");
  EnumList slots("Slot", 3);
  EXPECT_EQ(slots.Names, (std::vector<std::string>{"Slot0", "Slot1", "Slot2"}));
  EXPECT_EQ(*slots.Values, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(keys.IsNotValid());
  // The type fills the ten-thousands and the value the digits below, so equal values of two types
  // get different keys as long as they stay under 10000.
  EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::RemoteConfigKey, 7),
            static_cast<int>(BuiltInEnumType::RemoteConfigKey) * 10000 + 7);
  MyButtonAttribute one("Reset");
  EXPECT_EQ(one.ButtonNames(), std::vector<std::string>{"Reset"});
  IndexAsEnumAttribute none(BuiltInEnumType::NONE, 3);
  EXPECT_FALSE(none.EnumList[0].has_value());
  EXPECT_EQ(none.LabelColor, 3);
}

TEST_F(SdkPiecesTest, SmallHelpers) {
  EXPECT_TRUE(SdkExtenstions::HasDuplicate({3, 1, 3}));
  EXPECT_FALSE(SdkExtenstions::HasDuplicate({1, 2, 3}));
  EXPECT_FALSE(SdkExtenstions::HasDuplicate({}));
  EXPECT_EQ(SdkExtenstions::GetEpochDate(86400.0 * 1.5), 1);   // 1970-01-02 12:00
  // Half a day before the epoch gives 0, not -1: the day count is cut towards zero, not rounded
  // down.
  EXPECT_EQ(SdkExtenstions::GetEpochDate(-86400.0 * 0.5), 0);  // 1969-12-31 12:00
  // The arguments run day, month, year: read month first, this would be 1 February, day 31.
  EXPECT_EQ(SdkExtenstions::GetEpochDate(2, 1, 1970), 1);
  EXPECT_EQ(SdkExtenstions::LowercaseFirstLetter("Hello World"), "hello World");
}

TEST_F(SdkPiecesTest, ReactiveValuesAndIntegerSwitches) {
  ReactiveInt r;
  int calls = 0;
  r.Subscribe([&](int) { ++calls; });
  r.SetValue(2);
  r.SetValue(2);
  // Setting the value it already has notifies again, and subscribing alone does not call.
  EXPECT_EQ(calls, 2);

  auto* o = Make("star");
  auto* s = o->AddComponent<IntScriptSetActive>();
  s->value = 3;
  for (int v = 0; v <= 5; ++v) {
    s->OnChanged(v);
    EXPECT_EQ(o->activeSelf(), v >= 3) << v;
  }
  // 7 stands for a type outside the enumeration, which must throw and not pass silently.
  s->type = static_cast<IntScriptSetActiveType>(7);
  EXPECT_THROW(s->OnChanged(1), std::out_of_range);
}

TEST_F(SdkPiecesTest, StopTimeGivesBackTheScaleItFound) {
  auto* a = Make("a")->AddComponent<StopTime>();
  auto* b = Make("b")->AddComponent<StopTime>();
  EXPECT_EQ(engine().time().timeScale, 0);
  // Each one restores the scale it saw when it started. a puts back the running scale first, then
  // b puts back the 0 that a had set, so the order of release decides the result.
  a->SetEnabled(false);
  b->SetEnabled(false);
  EXPECT_EQ(engine().time().timeScale, 0);  // b found 0
}

TEST_F(SdkPiecesTest, RealTimeMotionsKeepGoingWhileGameTimeStands) {
  // With game time stopped, any movement below must come from real time.
  engine().SetTimeScale(0);
  auto* o = Make("spinner");
  o->SetActive(false);
  o->AddComponent<RotateScriptSnap>();
  auto* scale = o->AddComponent<ActionScriptScaleIn>();
  // The curve runs from 0 at time 0 to 2 at time 1, so the finished scale is 2 and not 1.
  scale->curve.keys.Add(0, {0});
  scale->curve.keys.Add(1, {2});
  scale->startOnEnable = true;
  o->SetActive(true);
  Steps(48);                                                  // 0.8 s of real time
  EXPECT_NEAR(o->transform().localEulerAngles().z, 0, 0.5f);  // a whole turn
  EXPECT_NEAR(o->transform().localScale().x, 2, 1e-3);
  Steps(6);
  // Six more steps are 0.1 s and turn it by -45 degrees, read back as 315. That is the same rate
  // as a whole turn in 0.8 s.
  EXPECT_NEAR(o->transform().localEulerAngles().z, 315, 0.5f);
}

TEST_F(SdkPiecesTest, FadePulsesBetweenItsAlphasAndRestsWithGameTime) {
  auto* o = Make("glow");
  o->SetActive(false);
  // A function-local static runs its initialiser once per process, so repeating the test does not
  // register the type again.
  static const bool registered = [] {
    GraphicAccess::RegisterColor<Tint>(&Tint::color, &Tint::SetColor);
    return true;
  }();
  (void)registered;
  auto* sprite = o->AddComponent<Tint>();
  auto* fade = o->AddComponent<FadeScript>();
  fade->img = sprite;
  o->SetActive(true);
  EXPECT_EQ(sprite->tint.a, 0);
  Steps(30);
  // 30 steps are half of a one-second rise from 0.1 to 1, which gives 0.55.
  EXPECT_NEAR(sprite->tint.a, 0.1f + 0.9f * 0.5f, 0.03f);
  engine().SetTimeScale(0);
  float held = sprite->tint.a;
  Steps(30);
  EXPECT_FLOAT_EQ(sprite->tint.a, held);
  engine().SetTimeScale(1);
  // 30 steps finish the rise, 12 are the 0.2 s rest and 30 more fall half way: 1 - 0.45 = 0.55.
  Steps(30 + 12 + 30);  // to the end, the rest, then half way back
  EXPECT_NEAR(sprite->tint.a, 0.55f, 0.05f);
  EXPECT_EQ(sprite->tint.g, 0.5f);  // the colour itself is kept
}

TEST_F(SdkPiecesTest, ConsentPromptAsksWithoutCallingBack) {
  auto* ask = Make("gdpr")->AddComponent<AskGDPRScript>();
  bool called = false;
  // Both callbacks set the same flag, so one check covers either of them.
  ask->Ask([&] { called = true; }, [&](bool) { called = true; });
  Steps(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(ask->Ready());
}

// Returns the DER bytes of a one-hour certificate signed with its own new 2048-bit RSA key.
std::string SelfSignedCertificate() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  // The version field counts from zero, so 2 means X.509 v3.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  // The name still belongs to the certificate, so it is not freed here; setting it as the issuer
  // copies it.
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(cert, key, EVP_sha256());
  // A null pointer makes i2d_X509 allocate the buffer. The bytes are copied out with their length,
  // since DER may contain zeros, before the buffer is freed.
  unsigned char* der = nullptr;
  int len = i2d_X509(cert, &der);
  std::string out(reinterpret_cast<char*>(der), static_cast<size_t>(len));
  OPENSSL_free(der);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

TEST_F(SdkPiecesTest, PinnedKeyAcceptsOnlyItsOwnKeyExactly) {
  std::string cert = SelfSignedCertificate();
  auto hex = platform::CertificatePublicKeyHex(cert);
  ASSERT_TRUE(hex);
  // 257 modulus bytes with a leading zero plus a 4-byte header, 5 for the exponent and 4 for the
  // sequence make 270 bytes, two digits each.
  EXPECT_EQ(hex->size(), 540u);  // the DER of a 2048-bit modulus and its exponent
  AcceptAllCertificatesSignedWithASpecificKeyPublicKey pinned(*hex);
  EXPECT_TRUE(pinned.ValidateCertificate(cert));
  std::string lower = *hex;
  // The cast matters: std::tolower is undefined for a negative char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_FALSE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey(lower).ValidateCertificate(cert));
  EXPECT_FALSE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey("").ValidateCertificate(cert));
  EXPECT_FALSE(pinned.ValidateCertificate("not a certificate"));
  EXPECT_FALSE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey().ValidateCertificate(cert));  // no setting
}

}  // namespace
}  // namespace oj
