// Pass codes: the digest's text form, its salt, and what opens a stored code.

#include "app/setup/PassCode.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each digest costs a few tenths of a second: made once for the program.
const QString& codeOfBark9()
{
    // The function-local static is computed on the first call and shared by every later test.
    static const QString code = setup::makePassCode(QStringLiteral("Bark 9"));
    return code;
}

}  // namespace

TEST(PassCode, IsASaltedDigestWithoutBlanksOrApostrophes)
{
    const QString& code = codeOfBark9();
    // The code has four fields split by '$': the algorithm, the iteration count 600000, a 32-hex
    // salt of 16 bytes and a 64-hex digest of 32 bytes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^pbkdf2_sha256\\$600000\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"))
                    .match(code)
                    .hasMatch())
        << code.toStdString();
    // The password, even in lower case, does not appear in the stored code.
    EXPECT_FALSE(code.contains(QStringLiteral("bark")));
    // The whole code fits in 255 characters.
    EXPECT_LE(code.size(), 255);

    // "Bark 9" and "bark9" give different codes only through their salts. The code of "Bark 9"
    // opens to "bark9", so makePassCode lowers the text and removes blanks before hashing.
    const QString again = setup::makePassCode(QStringLiteral("bark9"));
    EXPECT_NE(again, code) << "each code has a salt of its own";
    EXPECT_TRUE(setup::passCodeAccepts(again, QStringLiteral("bark9")));
}

TEST(PassCode, OpensToTheLowerCasePasswordWithoutBlanksOnly)
{
    // passCodeAccepts does not lower the entry or remove its blanks. That is left to the login, so
    // "BARK9" and "bark 9" fail here.
    struct Case { const char* entry; bool opens; };
    const Case cases[] = {
        {"bark9", true},
        {"bark 9", false},  // the login does not take blanks out
        {" bark9", false},
        {"bark", false},
        {"bark99", false},
        {"BARK9", false},  // the login lowers the entry before it asks
        {"*", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(setup::passCodeAccepts(codeOfBark9(), QString::fromUtf8(c.entry)), c.opens);
    }
}

TEST(PassCode, PlainCodesStillOpenAndTextsOfNeitherFormNever)
{
    // The last hex digit is cut off, so the digest field is one character short.
    const QString damaged = codeOfBark9().chopped(1);
    struct Case { QString stored; QString entry; bool opens; };
    // A stored code that is not a digest is compared as plain text, with the stored side lowered.
    // "*" matches only a literal "*", so no wildcard applies.
    const Case cases[] = {
        {"oldpass", "oldpass", true},
        {"OldPass", "oldpass", true},  // compared in lower case
        {"oldpass", "oldpas", false},
        {"oldpass", "oldpass ", false},
        {"oldpass", "*", false},
        {"old*", "oldpass", false},  // no pattern either way
        {"*", "*", true},
        {"", "", false},  // neither form: an empty text
        {"old pass", "old pass", false},  // neither form: a blank inside
        {damaged, "bark9", false},
        {damaged, damaged, false},
        {codeOfBark9() + "$", "bark9", false},
        {"pbkdf2_sha256$0$" + codeOfBark9().mid(21), "bark9", false},
        {"pbkdf2_sha256$-1$" + codeOfBark9().mid(21), "bark9", false},
        {"pbkdf2_sha256$", "pbkdf2_sha256$", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.stored + " / " + c.entry).toStdString());
        EXPECT_EQ(setup::passCodeAccepts(c.stored, c.entry), c.opens);
    }
}

TEST(PassCode, TheMasterPasswordIsADigestAndEmptyMeansNone)
{
    const std::string digest = codeOfBark9().toStdString();
    // The master setting is a std::string holding a digest; it is checked like a stored pass code.
    EXPECT_TRUE(setup::masterPasswordAccepts(digest, QStringLiteral("bark9")));
    EXPECT_FALSE(setup::masterPasswordAccepts(digest, QStringLiteral("bark")));
    // An empty setting means there is no master password: even an empty entry fails.
    EXPECT_FALSE(setup::masterPasswordAccepts("", QStringLiteral("")));
    EXPECT_FALSE(setup::masterPasswordAccepts("", QStringLiteral("bark9")));
    // Unlike passCodeAccepts, plain text is never compared here, so an equal clear-text entry
    // still fails.
    EXPECT_FALSE(setup::masterPasswordAccepts("sesame", QStringLiteral("sesame")))
        << "a setting in the clear opens nothing";
}

TEST(PassCode, SameTextIsExact)
{
    // sameText compares characters exactly: a shorter text, "*" or "?" never match more than
    // themselves.
    EXPECT_TRUE(setup::sameText(QStringLiteral("abcd"), QStringLiteral("abcd")));
    EXPECT_FALSE(setup::sameText(QStringLiteral("abcd"), QStringLiteral("abce")));
    EXPECT_FALSE(setup::sameText(QStringLiteral("abcd"), QStringLiteral("abc")));
    EXPECT_FALSE(setup::sameText(QStringLiteral("abcd"), QStringLiteral("*")));
    EXPECT_FALSE(setup::sameText(QStringLiteral("abcd"), QStringLiteral("abc?")));
    // A null QString equals an empty one.
    EXPECT_TRUE(setup::sameText(QString(), QStringLiteral("")));
}
