// The analyser's dictionary set: loaded from a profile, unloaded, and user words registered.
#include "analysis/ma_mdcs.h"

#include <cstdio>
#include <cstdlib>

#include "analysis/ma_find.h"
#include "codes/_cd_ksc.h"
#include "codes/_jsc_fun.h"
#include "codes/_ks2js.h"
#include "dict/__expn_.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/_dic_txt.h"
#include "dict/_mr_fkey.h"
#include "dict/_mrec.h"
#include "kit/__ui_gen.h"
#include "kit/hgk_field.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"

namespace {
// Every profile value the loader uses is read from this one section, through ReadDicman_Value.
const char kSection[] = "DICMAN";
// 사용자 사전으로 지정한 파일이 없습니다.
const char kNoUserFile[] = "\xbb\xe7\xbf\xeb\xc0\xda \xbb\xe7\xc0\xfc\xc0\xb8\xb7\xce \xc1\xf6"
                           "\xc1\xa4\xc7\xd1 \xc6\xc4\xc0\xcf\xc0\xcc \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";

// A directory must be shorter than 254 bytes.
const int kDirLimit = 254;

// Pairs a result code of the InsMdcsH_ functions with its text. The table is searched by code, so
// the codes need not be consecutive.
struct UserMsg {
    int code;
    const char *text;
};

// A new result code in InsMdcsH_JscUserDictWord or its Ksc form needs an entry here, or callers
// get the undefined-message text for it. The texts are Korean double-byte strings written as
// escapes, so they don't depend on the encoding of the source.
const UserMsg kUserMsgs[] = {
    {1, "\xb5\xee\xb7\xcf\xbc\xba\xb0\xf8"},             // 등록성공
    {2, "\xb8\xc5\xb0\xb3\xba\xaf\xbc\xf6 \xbf\xc0\xb7\xf9"}, // 매개변수 오류
    // 단어길이가 너무 깁니다.
    {3, "\xb4\xdc\xbe\xee\xb1\xe6\xc0\xcc\xb0\xa1 \xb3\xca\xb9\xab \xb1\xe9\xb4\xcf\xb4\xd9."},
    // 사용자 사전에 등록된 단어입니다.
    {4, "\xbb\xe7\xbf\xeb\xc0\xda \xbb\xe7\xc0\xfc\xbf\xa1 \xb5\xee\xb7\xcf\xb5\xc8 "
        "\xb4\xdc\xbe\xee\xc0\xd4\xb4\xcf\xb4\xd9."},
    // 기본 사전에 등록된 단어입니다.
    {5, "\xb1\xe2\xba\xbb \xbb\xe7\xc0\xfc\xbf\xa1 \xb5\xee\xb7\xcf\xb5\xc8 "
        "\xb4\xdc\xbe\xee\xc0\xd4\xb4\xcf\xb4\xd9."},
    {6, "\xbd\xc3\xbd\xba\xc5\xdb \xba\xd2\xbe\xc8\xc1\xa4"}, // 시스템 불안정
    // 입력을 바르게 하십시오.
    {7, "\xc0\xd4\xb7\xc2\xc0\xbb \xb9\xd9\xb8\xa3\xb0\xd4 \xc7\xcf\xbd\xca\xbd\xc3\xbf\xc0."},
    // 비표준어로 등록되어 있습니다.
    {8, "\xba\xf1\xc7\xa5\xc1\xd8\xbe\xee\xb7\xce \xb5\xee\xb7\xcf\xb5\xc7\xbe\xee "
        "\xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 순화용어 사전에 등록된 단어입니다.
    {9, "\xbc\xf8\xc8\xad\xbf\xeb\xbe\xee \xbb\xe7\xc0\xfc\xbf\xa1 \xb5\xee\xb7\xcf\xb5\xc8 "
        "\xb4\xdc\xbe\xee\xc0\xd4\xb4\xcf\xb4\xd9."},
    {100, "\xb5\xee\xb7\xcf\xbd\xc7\xc6\xd0"}, // 등록실패
};
// 정의되지 않은 메시지
const char kUndefinedMsg[] = "\xc1\xa4\xc0\xc7\xb5\xc7\xc1\xf6 \xbe\xca\xc0\xba \xb8\xde\xbd\xc3\xc1\xf6";

// The dictionary named by base and value, or NULL as for a file that does
// not open.
MdicH *openDic(const char *base, const char *value)
{
    char name[DICMAN_NAME_SIZE];
    return JoinDicman_Name(base, value, name) ? OpenMdicH(name) : nullptr;
}

// Merges the user lists USER1..USERn into a new user dictionary.
bool loadUserLists(MdcsH *set, const char *profile, const char *base, int n)
{
    // Put into the set before any list is read, so that when a later step fails LoadMdcsH_Ext
    // frees it with the rest.
    set->User = CreateMdicH();
    if (!set->User)
        return false;
    char value[DICMAN_VALUE_SIZE];
    // Keys count from 1: with n = 2 the lists are USER1 and USER2, merged in that order into the
    // same dictionary.
    for (int i = 1; i <= n; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%d", "USER", i);
        ReadDicman_Value(profile, key, value);
        // An absent key reads as an empty value, so a gap in the numbering fails the whole load.
        if (HGStrLen(value) < 2)
            return false;
        char name[DICMAN_NAME_SIZE];
        if (!JoinDicman_Name(base, value, name)) {
            HGMsgConBox(HGMsgString(4), HGMSG_TITLE_ERROR, 0);
            return false;
        }
        // A list that does not exist is only warned about and skipped; one that exists but does
        // not open ends the load. If every file is missing, the user dictionary stays empty and
        // the load goes on.
        if (!HGFileExist(name)) {
            HGMsgConBox(kNoUserFile, HGMSG_TITLE_WARNING, 0);
            HGMsgConBox(name, HGMSG_TITLE_WARNING, 0);
            continue;
        }
        int fd = HGFileOpen(name, 0);
        if (fd < 0) {
            HGMsgConBox(HGMsgString(4), HGMSG_TITLE_ERROR, 0);
            return false;
        }
        // The result is held until the file is closed, so a failed import leaves no open
        // descriptor.
        int ok = ImportMdicH_hFile(set->User, fd, 0, 0);
        HGFileClose(fd);
        if (!ok)
            return false;
    }
    return true;
}

// On failure the slots filled so far stay in the set; the caller must free them.
bool loadSet(MdcsH *set, const char *profile, const char *dir, int mode)
{
    char base[DICMAN_VALUE_SIZE];
    if (!ReadDicman_Base(profile, dir, base))
        return false; // as if the first dictionary did not open

    char value[DICMAN_VALUE_SIZE];
    // FREE and BND are needed in every mode. The value buffer is reused for each key, which works
    // because each dictionary is opened before the next read.
    ReadDicman_Value(profile, "FREE", value);
    if (!*value || !(set->Free = openDic(base, value)))
        return false;
    ReadDicman_Value(profile, "BND", value);
    if (!*value || !(set->Bnd = openDic(base, value)))
        return false;

    // Other modes leave the refined and user slots NULL without reading their keys.
    if (mode == 2) {
        static const char *const keys[3] = {"ADSF", "KLSF", "JLSF"};
        MdicH **slots[3] = {&set->Adsf, &set->Klsf, &set->Jlsf};
        for (int i = 0; i < 3; ++i) {
            ReadDicman_Value(profile, keys[i], value);
            // An empty value means the list is not wanted and leaves its slot NULL; a named list
            // that does not open fails the load.
            if (*value && !(*slots[i] = openDic(base, value)))
                return false;
        }
        ReadDicman_Value(profile, "USERNUM", value);
        if (*value) {
            // Without USERNUM there is no user dictionary at all. A value of 0 or one that is not
            // a number gives n = 0 and fails the load.
            int n = std::atoi(value);
            if (n < 1 || !loadUserLists(set, profile, base, n))
                return false;
        }
    }
    // Opening is not enough: a dictionary without records also makes the load fail.
    return IsActiveMdcsH(set) == 1;
}

int freeSlots(MdcsH *set)
{
    // One failure does not stop the loop; the other dictionaries are still freed and the result
    // tells of the failure.
    MdicH **slots[6] = {&set->Free, &set->Bnd, &set->User, &set->Adsf, &set->Klsf, &set->Jlsf};
    int ok = 1;
    for (MdicH **slot : slots)
        if (*slot && !FreeMdicH(slot))
            ok = 0;
    return ok;
}

int hasRecords(const MdicH *dic)
{
    return GetMdicH_RecNum(dic) >= 1;
}

// The first noun among the word's homographs in an on-disk dictionary.
Mrec *findNoun(MdicH *dic, const char *jsc)
{
    // A refined list that was not loaded counts as not holding the word. Homographs with other
    // parts of speech are passed over.
    return dic ? ControlIDNoun(FindMdicH_FkeyWord(dic, jsc)) : nullptr;
}
} // namespace

void ReadDicman_Value(const char *profile, const char *key, char *buf)
{
    // The default is the empty string, so callers can't tell an absent key from an empty one. buf
    // must hold DICMAN_VALUE_SIZE bytes.
    HGGetPrivateProfileString(kSection, key, "", buf, DICMAN_VALUE_SIZE, profile);
}

int ReadDicman_Base(const char *profile, const char *dir, char *base)
{
    // A given dir replaces PATH, which is then not read. The length of PATH is not tested here;
    // JoinDicman_Name refuses it later if it is too long.
    if (!dir || !*dir) {
        ReadDicman_Value(profile, "PATH", base);
        return 1;
    }
    if (HGStrLen(dir) >= kDirLimit)
        return 0;
    HGStrCpy(base, dir);
    return 1;
}

int JoinDicman_Name(const char *base, const char *value, char *name)
{
    int b = HGStrLen(base), v = HGStrLen(value);
    // No separator is put between the parts, so base must end with its own. The sum must stay
    // below the buffer size to leave room for the final zero: "dic/" and "free.dic" give b = 4, v
    // = 8 and the zero at index 12.
    if (b >= kDirLimit || b + v >= DICMAN_NAME_SIZE)
        return 0;
    HGMemCpy(name, base, static_cast<size_t>(b));
    HGMemCpy(name + b, value, static_cast<size_t>(v));
    name[b + v] = '\0';
    return 1;
}

MdcsH *CreateMdcsH()
{
    MdcsH *set = static_cast<MdcsH *>(HGMemAlloc(sizeof(MdcsH)));
    // The slots must be NULL before loading starts, since freeSlots frees whatever is not NULL,
    // also after a load that stopped halfway.
    if (set)
        InitMdcsH(set);
    return set;
}

int InitMdcsH(MdcsH *set)
{
    if (!set)
        return 0;
    set->Free = set->Bnd = set->User = nullptr;
    set->Adsf = set->Klsf = set->Jlsf = nullptr;
    HGMemSet(set->Reserved, 0, sizeof set->Reserved);
    return 1;
}

int FreeMdcsH(MdcsH **pset)
{
    if (!pset)
        return 0;
    // A set already freed counts as success; only a NULL pset is an error.
    if (!*pset)
        return 1;
    int ok = freeSlots(*pset);
    // The set goes even when one of its dictionaries failed to free, so the caller can't try again
    // after a 0.
    HGMemFree(*pset);
    *pset = nullptr;
    return ok;
}

int ResetMdcsH(MdcsH *set)
{
    if (!set)
        return 0;
    int ok = freeSlots(set);
    // The set itself stays allocated and can be filled again; its owner still has to free it.
    InitMdcsH(set);
    return ok;
}

HG_PLAIN_GET(MdicH *, DragMdcsH_Free, const MdcsH, Free, nullptr)
HG_PLAIN_GET(MdicH *, DragMdcsH_Bnd, const MdcsH, Bnd, nullptr)
HG_PLAIN_GET(MdicH *, DragMdcsH_User, const MdcsH, User, nullptr)
HG_PLAIN_GET(MdicH *, DragMdcsH_Adsf, const MdcsH, Adsf, nullptr)
HG_PLAIN_GET(MdicH *, DragMdcsH_Klsf, const MdcsH, Klsf, nullptr)
HG_PLAIN_GET(MdicH *, DragMdcsH_Jlsf, const MdcsH, Jlsf, nullptr)

MdcsH *LoadMdcsH_Ext(const char *profile, const char *dir, int mode)
{
    if (!profile)
        return nullptr;
    MdcsH *set = CreateMdcsH();
    // FreeMdcsH also clears set, so a failed load returns NULL.
    if (set && !loadSet(set, profile, dir, mode))
        FreeMdcsH(&set);
    return set;
}

MdcsH *LoadMdcsH(const char *profile, int mode)
{
    return LoadMdcsH_Ext(profile, nullptr, mode);
}

int UnLoadMdcsH(MdcsH *set)
{
    return ResetMdcsH(set);
}

int IsActiveMdcsH(const MdcsH *set)
{
    if (!set || !hasRecords(set->Free) || !hasRecords(set->Bnd))
        return 0;
    // Refined lists may be missing, but one that is present must hold records. The user dictionary
    // is not tested, as it may be empty until words are added.
    const MdicH *refined[3] = {set->Adsf, set->Klsf, set->Jlsf};
    for (const MdicH *dic : refined)
        if (dic && !hasRecords(dic))
            return 0;
    return 1;
}

int InsMdcsH_KscUserDictWord(MdcsH *set, const char *ksc, int force)
{
    if (!set || !ksc || !*ksc)
        return 2;
    // The limit is applied to the KS C 5601 bytes here and again to the jamo code after
    // conversion, whose length can differ. 59 bytes pass, 60 give 3.
    if (HGStrLen(ksc) >= 60)
        return 3;
    if (IsIncKscHngEach(ksc))
        return 7;
    return WithKsc2Jsc(ksc, 6, [&](const char *jsc) {
        return InsMdcsH_JscUserDictWord(set, jsc, force);
    });
}

int InsMdcsH_JscUserDictWord(MdcsH *set, const char *jsc, int force)
{
    if (!set || !jsc || !*jsc)
        return 2;
    if (HGStrLen(jsc) >= 60)
        return 3;
    if (IsIncJscHngEach(jsc))
        return 7;
    // Tested first and whatever force is, so a word can't be entered twice.
    if (FindMdicH_Word(set->User, jsc))
        return 4;
    // Only a noun stands in the way, since the new record is a noun too. A standard noun gives 5
    // even with force; a non-standard one gives 8 unless force is set.
    if (const Mrec *noun = findNoun(set->Free, jsc)) {
        if (!IsMrcifNonStandard(noun))
            return 5;
        if (force == 0)
            return 8;
    }
    MdicH *refined[3] = {set->Adsf, set->Klsf, set->Jlsf};
    // With force set these lists are not searched at all.
    for (MdicH *dic : refined)
        if (force == 0 && findNoun(dic, jsc))
            return 9;
    Mrec *rec = MakeMrec_JscString(jsc);
    if (!rec || !SetMrcifPumsa(rec, PUMSA_NOUN)) {
        FreeMrec(&rec);
        return 6;
    }
    // The record is freed here only when it was not added; after a success the user dictionary
    // keeps it.
    if (!AddMdicH_Mrec(set->User, rec)) {
        FreeMrec(&rec);
        return 100;
    }
    return 1;
}

const char *DragMdcsH_IsgUserDictWordMsg(int code)
{
    // The text returned is a constant of the program: callers must not free or change it.
    for (const UserMsg &m : kUserMsgs)
        if (m.code == code)
            return m.text;
    return kUndefinedMsg;
}
