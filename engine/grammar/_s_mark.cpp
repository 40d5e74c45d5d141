// Sentence marks: the mark after each kind of sentence-final ending, brackets
// in pairs and doubled ellipses.
#include "grammar/_s_mark.h"

#include "grammar/_s_fun.h"
#include "grammar/_s_run.h"
#include "spell/sp_spch.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

using spcsyn::atomClass;
using spcsyn::Held;

namespace {
// Synonym ids of the sentence-final endings.
constexpr int kDeclarative = 6;
// The four ids from 6 to 9 are consecutive and AnalSpcSyn_TermEndSynID tests them as one range
// from kDeclarative to kExclamative, so an id added outside it would come back as 0 and get no
// check.
constexpr int kInterrogative = 7;
constexpr int kInterrogativeHonor = 8;
constexpr int kExclamative = 9;

// 문장부호 [.]이 생략되었습니다.
constexpr char kPrdMissing[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 [.]\xc0\xcc \xbb\xfd\xb7\xab"
    "\xb5\xc7\xbe\xfa\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 [?]가 생략되었습니다.
constexpr char kQstMissing[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 [?]\xb0\xa1 \xbb\xfd\xb7\xab"
    "\xb5\xc7\xbe\xfa\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 [!]가 생략되었습니다.
constexpr char kExcMissing[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 [!]\xb0\xa1 \xbb\xfd\xb7\xab"
    "\xb5\xc7\xbe\xfa\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호을 붙여 사용하십시오.
constexpr char kAttach[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xc0\xbb \xba\xd9\xbf\xa9 \xbb\xe7"
    "\xbf\xeb\xc7\xcf\xbd\xca\xbd\xc3\xbf\xc0.";
// 문장부호를 [?]로 바꾸고 붙여쓰십시오.
constexpr char kQstAttach[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xb8\xa6 [?]\xb7\xce \xb9\xd9"
    "\xb2\xd9\xb0\xed \xba\xd9\xbf\xa9\xbe\xb2\xbd\xca\xbd\xc3\xbf\xc0.";
// 문장부호를 [!]로 바꾸고 붙여쓰십시오.
constexpr char kExcAttach[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xb8\xa6 [!]\xb7\xce \xb9\xd9"
    "\xb2\xd9\xb0\xed \xba\xd9\xbf\xa9\xbe\xb2\xbd\xca\xbd\xc3\xbf\xc0.";
// 문장부호를 [.]으로 바꾸십시오.
constexpr char kPrdChange[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xb8\xa6 [.]\xc0\xb8\xb7\xce "
    "\xb9\xd9\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// 문장부호를 [?]로 바꾸십시오.
constexpr char kQstChange[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xb8\xa6 [?]\xb7\xce \xb9\xd9"
    "\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// 문장부호를 [!]로 바꾸십시오.
constexpr char kExcChange[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3\xb8\xa6 [!]\xb7\xce \xb9\xd9"
    "\xb2\xd9\xbd\xca\xbd\xc3\xbf\xc0.";
// 의문의 정도가 약할 때에는 온점을 사용할 수도 있습니다.
constexpr char kQstWeak[] = "\xc0\xc7\xb9\xae\xc0\xc7 \xc1\xa4\xb5\xb5\xb0\xa1 \xbe\xe0\xc7\xd2 "
    "\xb6\xa7\xbf\xa1\xb4\xc2 \xbf\xc2\xc1\xa1\xc0\xbb \xbb\xe7\xbf\xeb\xc7\xd2 \xbc\xf6\xb5\xb5 "
    "\xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9.";
// 감탄의 정도가 약할 때에는 온점을 사용할 수도 있습니다.
constexpr char kExcWeak[] = "\xb0\xa8\xc5\xba\xc0\xc7 \xc1\xa4\xb5\xb5\xb0\xa1 \xbe\xe0\xc7\xd2 "
    "\xb6\xa7\xbf\xa1\xb4\xc2 \xbf\xc2\xc1\xa1\xc0\xbb \xbb\xe7\xbf\xeb\xc7\xd2 \xbc\xf6\xb5\xb5 "
    "\xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 【 】가 짝을 이루지 않습니다.
constexpr char kFbrk[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xa1\xbc \xa1\xbd\xb0\xa1 \xc2\xa6"
    "\xc0\xbb \xc0\xcc\xb7\xe7\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 『 』가 짝을 이루지 않습니다.
constexpr char kDknf[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xa1\xba \xa1\xbb\xb0\xa1 \xc2\xa6"
    "\xc0\xbb \xc0\xcc\xb7\xe7\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 「 」가 짝을 이루지 않습니다.
constexpr char kKnf[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xa1\xb8 \xa1\xb9\xb0\xa1 \xc2\xa6"
    "\xc0\xbb \xc0\xcc\xb7\xe7\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 《 》가 짝을 이루지 않습니다.
constexpr char kDang[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xa1\xb6 \xa1\xb7\xb0\xa1 \xc2\xa6"
    "\xc0\xbb \xc0\xcc\xb7\xe7\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
// 문장부호 …는 연이어 두 개를 사용합니다.
constexpr char kEllipsisOne[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xa1\xa6\xb4\xc2 \xbf\xac"
    "\xc0\xcc\xbe\xee \xb5\xce \xb0\xb3\xb8\xa6 \xbb\xe7\xbf\xeb\xc7\xd5\xb4\xcf\xb4\xd9.";
// 문장부호 줄임표(…) 다음에 마침표를(.)를 사용하지 않았습니다.
constexpr char kEllipsisPeriod[] = "\xb9\xae\xc0\xe5\xba\xce\xc8\xa3 \xc1\xd9\xc0\xd3\xc7\xa5("
    "\xa1\xa6) \xb4\xd9\xc0\xbd\xbf\xa1 \xb8\xb6\xc4\xa7\xc7\xa5\xb8\xa6(.)\xb8\xa6 \xbb\xe7"
    "\xbf\xeb\xc7\xcf\xc1\xf6 \xbe\xca\xbe\xd2\xbd\xc0\xb4\xcf\xb4\xd9.";

// What a sentence-final ending of one kind wants after it.
struct TermEnd {
    // Option getter for this kind of ending. When it answers 0, termEnd leaves without a finding.
    int (*on)(const SpcH *h);
    bool oneReading;     // examined only when the word has a single reading
    int mark;            // the class of its mark
    int code;
    const char *missing; // no mark
    // Looked at only for the atom that follows one blank. Both slots are compared, so a row with a
    // single such mark repeats it.
    int detached[2];     // marks of another kind written after a blank
    const char *detachedMsg;
    int attached[2];     // marks of another kind written attached
    const char *attachedMsg;
    // Null when the ending has no such note. Otherwise it is recorded after attachedMsg, and only
    // for a period.
    const char *weak; // a second suggestion after an attached period
};

// A detached exclamation or question mark gets the plain request to attach it, with no change of
// mark. The comma fills both attached slots because among() compares the two. An attached
// exclamation or question mark is in neither slot and falls through to the keyword test at the end
// of termEnd.
const TermEnd kTA = {GetScopt_SenMark_Prd, true,  HCCT_PRD, SPCSYN_PERIOD,
                     kPrdMissing,          {HCCT_EXC, HCCT_QST}, kAttach,
                     {HCCT_CMA, HCCT_CMA}, kPrdChange,           nullptr};
// A detached period or exclamation mark gets one message that asks for both the change to a
// question mark and the attaching.
const TermEnd kKKA = {GetScopt_SenMark_Qst, false, HCCT_QST, SPCSYN_QUESTION,
                      kQstMissing,          {HCCT_PRD, HCCT_EXC}, kQstAttach,
                      {HCCT_PRD, HCCT_EXC}, kQstChange,           kQstWeak};
const TermEnd kKUNA = {GetScopt_SenMark_Exc, false, HCCT_EXC, SPCSYN_EXCLAMATION,
                       kExcMissing,          {HCCT_PRD, HCCT_QST}, kExcAttach,
                       {HCCT_PRD, HCCT_QST}, kExcChange,           kExcWeak};

bool among(const int (&set)[2], int c) { return c == set[0] || c == set[1]; }

// The end of the document counts as a line end, so an ending there wants its mark just as at the
// end of a line.
bool isLineEnd(int c) { return c == HCCT_CRLF || c == HCCT_CR || c == HCCT_LF || c == HCCT_EOF; }

// Looks at the atom after the ending, and across a blank at the one after that, and records the
// first case that fits. For a question ending followed by a blank and a period, c is the blank, c2
// is HCCT_PRD, which is in t.detached, and kQstAttach is recorded from the ending to the period.
int termEnd(SpcH *h, Mrsln *list, HGTocAtom *atom, const TermEnd &t)
{
    if (!h || !list || !atom)
        return 0;
    // Leaving here answers 1, since 0 would fail the whole pass. A declarative ending with two
    // readings stops here; a question ending with two goes on.
    if (!t.on(h) || (t.oneReading && list->LinkNum != 1))
        return 1;
    // Findings start at the ending itself and carry the code of its kind, even when the message
    // only asks to attach a mark that is already right.
    auto adopt = [&](const char *msg, HGTocAtom *last) {
        return AdoptSpcSyn_KscItem(h, msg, t.code, atom, last);
    };
    HGTocAtom *n = GetHGTocDocNextAtom(atom);
    if (!n || isLineEnd(atomClass(n)))
        return adopt(t.missing, atom);
    const int c = atomClass(n);
    if (c == t.mark)
        return 1;
    // Only one blank is crossed. A mark after a second blank is not looked for.
    if (spcsyn::isBlank(n)) {
        HGTocAtom *n2 = GetHGTocDocNextAtom(n);
        // With nothing after the blank, the finding covers the ending alone and leaves the blank
        // out.
        if (!n2)
            return adopt(t.missing, atom);
        const int c2 = atomClass(n2);
        if (c2 == t.mark)
            return adopt(kAttach, n2);
        if (among(t.detached, c2))
            return adopt(t.detachedMsg, n2);
        // A keyword here means that the next word has begun without a mark, so the finding reaches
        // to that atom. Other characters are let pass.
        return HGIsKwdTypeCharState(c2) ? adopt(t.missing, n2) : 1;
    }
    // The note is added only once the first message has been recorded, and a failure of either
    // gives 0. A question ending with an attached period gets kQstChange and then kQstWeak; with
    // an exclamation mark it gets kQstChange alone.
    if (among(t.attached, c))
        return adopt(t.attachedMsg, n) && (!t.weak || c != HCCT_PRD || adopt(t.weak, n));
    return HGIsKwdTypeCharState(c) ? adopt(t.missing, n) : 1;
}

// The bracket types, each with its counter of accepted pairs.
struct Bracket {
    // The counter is not in this struct: it is the element of accepted in LookupSpcSyn_SenMark
    // with the same index as the row.
    int open, close;
    const char *msg;
    int code;
};
// The last row reports under SPCSYN_FBRK like the first, so only the message tells these two types
// apart.
const Bracket kBrackets[] = {
    {HCCT_FBRKL, HCCT_FBRKR, kFbrk, SPCSYN_FBRK},
    {HCCT_DKNFL, HCCT_DKNFR, kDknf, SPCSYN_DKNF},
    {HCCT_KNFL, HCCT_KNFR, kKnf, SPCSYN_KNF},
    {HCCT_DANGL, HCCT_DANGR, kDang, SPCSYN_FBRK},
};
constexpr int kBracketTypes = sizeof kBrackets / sizeof kBrackets[0];

// The ending check of the atom's readings, by the kind of ending.
int endingCheck(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    // The kind comes from the first reading, but the whole list is passed on because the
    // declarative check needs the number of readings. An id of 0 means no sentence-final ending
    // and falls to the default, which counts as a check that ran.
    int id = 0;
    if (!AnalSpcSyn_TermEndSynID(list, &id))
        return 0;
    switch (id) {
    case kDeclarative:
        return CheckSpcSyn_TermEnd_TA(h, list, atom);
    case kInterrogative:
    case kInterrogativeHonor:
        return CheckSpcSyn_TermEnd_KKA(h, list, atom);
    case kExclamative:
        return CheckSpcSyn_TermEnd_KUNA(h, list, atom);
    default:
        return 1;
    }
}
} // namespace

// Walks the atoms once and stops at the first finding. Atoms with readings go to the ending check;
// the others are examined as brackets and ellipses.
int LookupSpcSyn_SenMark(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    if (!GetScopt_SenMark_Do(h))
        return 1;
    // The counters start at zero on each call, so pairs are counted per document.
    int accepted[kBracketTypes] = {};
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        Mrsln *list = nullptr;
        const Held held = spcsyn::held(a, &list);
        if (held == Held::Sequence)
            return 0;
        if (held == Held::Readings) {
            if (!endingCheck(h, list, a))
                return 0;
            // The finding has to reach RunSpcSyn_KscHtcDoc before another is made, because the
            // user's lists are applied there. Going on would add further findings to the same
            // result.
            if (spcsyn::pending(h))
                return 1;
            continue;
        }
        const int c = atomClass(a);
        for (int k = 0; k < kBracketTypes; ++k) {
            const Bracket &b = kBrackets[k];
            // After one accepted pair, later brackets of that type are passed over: in 「 」 」 the
            // last one is not reported.
            if ((c != b.open && c != b.close) || !GetScopt_SenMark_Bind(h) || accepted[k] > 0)
                continue;
            HGTocAtom *next = GetHGTocDocNextAtom(a);
            // A closing bracket gets here only while no pair of its type is accepted, so nothing
            // has opened it. An opening one without a next atom has nowhere left to be closed.
            if (c == b.close || !next)
                return AdoptSpcSyn_KscItem(h, b.msg, b.code, a, a);
            // The search takes the first matching closing bracket up to the tail and pays no heed
            // to nesting or to other bracket types between.
            if (!FindHGTocDocAtomStyle(doc, next, GetHGTocDocTailAtom(doc), b.close))
                return AdoptSpcSyn_KscItem(h, b.msg, b.code, a, next);
            // Counted at the opening bracket, so that its closing one is skipped when the walk
            // reaches it and not taken for an unopened one.
            ++accepted[k];
        }
        if (c == HCC_ELLIPSIS && GetScopt_SenMark_Omt(h)) {
            HGTocAtom *second = GetHGTocDocNextAtom(a);
            if (!second || atomClass(second) != HCC_ELLIPSIS)
                return AdoptSpcSyn_KscItem(h, kEllipsisOne, SPCSYN_ELLIPSIS, a, a);
            HGTocAtom *after = GetHGTocDocNextAtom(second);
            if (!after || atomClass(after) != HCCT_PRD)
                return AdoptSpcSyn_KscItem(h, kEllipsisPeriod, SPCSYN_PERIOD, a, second);
            // Steps over the second ellipsis, which would otherwise be read as the start of a new
            // pair and reported as single. The loop then moves on to the period.
            a = second;
        }
    }
    return 1;
}

int AnalSpcSyn_TermEndSynID(Mrsln *list, int *id)
{
    if (!list || !id)
        return 0;
    // An empty list gives 0, and so does an ending outside the four kinds; both still answer 1, so
    // a caller must look at *id.
    const int syn = list->Head ? spcsyn::synId(spcsyn::lastRec(list->Head->fi)) : 0;
    *id = syn >= kDeclarative && syn <= kExclamative ? syn : 0;
    return 1;
}

// This check and the two below differ only in the row they hand to termEnd.
int CheckSpcSyn_TermEnd_TA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return termEnd(h, list, atom, kTA);
}

int CheckSpcSyn_TermEnd_KKA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return termEnd(h, list, atom, kKKA);
}

int CheckSpcSyn_TermEnd_KUNA(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    return termEnd(h, list, atom, kKUNA);
}
