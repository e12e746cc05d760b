/*
 * Checks how the text reply to an account lookup becomes an account kind, a chat ban flag, a
 * nickname and a token, and how a registration reply shows that a nickname is taken. Replies are
 * split by "@", and an unusable one gives nullopt.
 */
#include "state/AccountLookupReply.hpp"

#include <gtest/gtest.h>

namespace {
using Kind = AccountLookupReply::Kind;
}

TEST(AccountLookupReply, MarkersOutsideTheNicknameAndTokenDecide) {
    struct Case {
        const char* reply;
        Kind account;
        bool chatBan;
        const char* nickName;
        const char* insideId;
    };
    // The marker counts only in the first piece: the nickname "채팅왕" begins with the chat ban
    // marker but bans nobody, and "기존유저" in the nickname's place does not make a new player an
    // existing one.
    const Case cases[] = {
        {"기존유저@벨미르@ABCDEFGHIJK", Kind::Existing, false, "벨미르", "ABCDEFGHIJK"},
        {"채팅@벨미르@ABCDEFGHIJK", Kind::Existing, true, "벨미르", "ABCDEFGHIJK"},
        {"기존유저@채팅왕@ABCDEFGHIJK", Kind::Existing, false, "채팅왕", "ABCDEFGHIJK"},
        {"기존유저 정지당함@벨미르@ABC", Kind::Existing, false, "벨미르", "ABC"},
        {"정지당함", Kind::Suspended, false, "", ""},
        {"신규유저", Kind::NoAccount, false, "", ""},
        {"신규유저@기존유저@채팅", Kind::NoAccount, false, "", ""},
    };
    for (const auto& c : cases) {
        const auto read = AccountLookupReply::Read(c.reply);
        // This must be fatal, because the lines below dereference the optional.
        ASSERT_TRUE(read.has_value()) << c.reply;
        EXPECT_EQ(read->Account, c.account) << c.reply;
        EXPECT_EQ(read->ChatBan, c.chatBan) << c.reply;
        EXPECT_EQ(read->NickName, c.nickName) << c.reply;
        EXPECT_EQ(read->InsideId, c.insideId) << c.reply;
    }
}

TEST(AccountLookupReply, AnEmptyOrBrokenReplyIsAFailedRequestNotNoAccount) {
    // Reading this as NoAccount would confuse a failed request with a player who has yet to
    // register.
    EXPECT_EQ(AccountLookupReply::Read(""), std::nullopt);
    EXPECT_EQ(AccountLookupReply::Read("기존유저@벨미르"), std::nullopt) << "an existing account needs its token";
}

TEST(AccountLookupReply, RegistrationIsRefusedOnlyWhenTheReplyHoldsTheTakenMarker) {
    EXPECT_TRUE(AccountLookupReply::NicknameTaken("중복"));
    EXPECT_FALSE(AccountLookupReply::NicknameTaken("등록완료"));
    EXPECT_FALSE(AccountLookupReply::NicknameTaken(""));
}
