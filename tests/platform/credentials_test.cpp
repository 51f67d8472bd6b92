/*
 * Checks that keys and stored credentials survive a round trip and that damaged ones are refused.
 * The key tests start from fixed data made elsewhere and go on with freshly generated keys. The
 * store tests write through ProtectedStore and then look at the raw files in the data folder,
 * where encryption, permissions and damage can be seen.
 */
#include "platform/crypto/ecdsa_key.h"
#include "platform/encoding.h"
#include "platform/protected_store.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Made by another implementation, with the secret 1, whose public key is the curve's base point.
constexpr char KeyOfOne[] = "MHICAQEEIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABoAcGBSuBBAAKoUIABHm+"
                            "Zn753LusVaBilc6HCwcCm/zbLc4o2VnygVsW+BeYSDradyajxGVdpPv8DhEIqP0XtEimhVQZnEfQj/sQ1Lg=";
constexpr char SignatureOfOne[] =
    "MEYCIQDGBH+UQe19bTBFQG6VwHzYXHeOS4zvPKerrAm5XHCe5QIhALoxsd8LRiHaWiMPZ84GABCNjp03WSdgPIS+IbpRDykY";

TEST(EcdsaKey, ReadsAndVerifiesWhatAnotherImplementationMade) {
    const std::string der = *Encoding::FromBase64(KeyOfOne);
    const auto key = EcdsaKey::FromDer(der);
    ASSERT_TRUE(key);
    // Writing the key again must give the very bytes that were read.
    EXPECT_EQ(key->ToDer(), der);
    EXPECT_THAT(Encoding::ToHex(key->PublicKey()), testing::StartsWith("79be667ef9dcbbac"));
    EXPECT_TRUE(EcdsaKey::Verify(key->PublicKey(), "638000000000000000", *Encoding::FromBase64(SignatureOfOne)));
}

TEST(EcdsaKey, ASignatureHoldsForItsKeyAndMessageOnly) {
    const EcdsaKey key = EcdsaKey::Generate();
    const std::string signature = key.Sign("123");
    EXPECT_TRUE(EcdsaKey::Verify(key.PublicKey(), "123", signature));
    // Signing the same message twice gives different bytes, so a signature can be checked only
    // with Verify, not by comparing it with a new one.
    EXPECT_NE(key.Sign("123"), signature);
    EXPECT_FALSE(EcdsaKey::Verify(key.PublicKey(), "124", signature));
    EXPECT_FALSE(EcdsaKey::Verify(key.PublicKey(), "123", ""));
    EXPECT_FALSE(EcdsaKey::Verify(EcdsaKey::Generate().PublicKey(), "123", signature));
    // This has the length of a public key, 32 bytes each for X and Y, but is still refused.
    EXPECT_FALSE(EcdsaKey::Verify(std::string(64, 'x'), "123", signature));
    EXPECT_FALSE(EcdsaKey::Verify("", "123", signature));
}

TEST(EcdsaKey, NumbersWithLeadingZerosKeepTheirWidth) {
    // One key in 85 has such a secret, X or Y.
    for (int found = 0; found < 3;) {
        const std::string der = EcdsaKey::Generate().ToDer();
        ASSERT_EQ(der.size(), 116u);
        // The secret starts at byte 7, X at 52 and Y at 84, so 84 + 32 gives the 116 bytes above.
        // Each first byte is zero in one key of 256, which makes 3 in 256, or about one in 85.
        if (der[7] == 0 || der[52] == 0 || der[84] == 0) {
            EXPECT_TRUE(EcdsaKey::FromDer(der));
            ++found;
        }
    }
}

TEST(EcdsaKey, AnyDamagedByteIsNoticed) {
    const std::string der = EcdsaKey::Generate().ToDer();
    for (size_t i = 0; i < der.size(); ++i) {
        std::string damaged = der;
        // A changed bit in the secret still leaves a well-formed key, so it is noticed only if the
        // secret is checked against the public key stored beside it.
        damaged[i] ^= 1;
        EXPECT_FALSE(EcdsaKey::FromDer(damaged)) << i;
        // Covers every shorter length, from the empty string on.
        EXPECT_FALSE(EcdsaKey::FromDer(der.substr(0, i))) << i;
    }
}

using ProtectedStoreTest = EngineTest;

TEST_F(ProtectedStoreTest, KeepsValuesInPrivateEncryptedFiles) {
    EXPECT_FALSE(ProtectedStore::Get("token"));
    ProtectedStore::Set("token", "open sesame");
    ProtectedStore::Set("other", "");
    ProtectedStore::Remove("other");
    EXPECT_EQ(ProtectedStore::Get("token"), "open sesame");
    EXPECT_FALSE(ProtectedStore::Get("other"));

    for (const auto& file : fs::directory_iterator(m_dataFolder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(*Files::Read(file), Not(HasSubstr("sesame")));
    }
}

TEST_F(ProtectedStoreTest, ADamagedStoreIsReportedAndSetAsideRatherThanOverwritten) {
    ProtectedStore::Set("token", "old");
    const fs::path store = m_dataFolder.Path() / "credentials.bin";
    std::string damaged = *Files::Read(store);
    damaged[14] ^= 1;
    Files::Write(store, damaged);

    // Reading a damaged store gives no value, and the Set after it starts a new one.
    EXPECT_FALSE(ProtectedStore::Get("token"));
    ProtectedStore::Set("token", "new");
    EXPECT_THAT(m_log.Lines(), testing::Contains(HasSubstr("cannot be read")));
    EXPECT_EQ(ProtectedStore::Get("token"), "new");
    // The old bytes are kept unchanged beside the new store.
    EXPECT_EQ(Files::Read(store.string() + ".damaged"), damaged);
}

} // namespace
