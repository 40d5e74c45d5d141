// Check results: the suggestion list with its duplicate and comment rules,
// and the error's span.
#include "spell/sp_srcln.h"

#include "codes/_ks2js.h"
#include "kit/hgk_field.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"
#include "spell/sp_uim.h"

namespace {
// Internal rule ids whose suggestions take a comment of their own.
constexpr int kSpaceRuleFirst = 101, kSpaceRuleLast = 200;
constexpr int kArchaicRuleFirst = 201, kArchaicRuleLast = 300;
// What a grammar or confusable-link rule becomes in a result: the spelling
// category and rule type 4.
constexpr int kResultStst = 4;
constexpr int kUnsetStst = -1;
// Rule types an item keeps; any other is stored as 0.
constexpr int kRuleTypeFirst = 0, kRuleTypeLast = 5;

bool within(int v, int first, int last) { return v >= first && v <= last; }

// The comment rules, on the first rule of a suggestion about to be listed.
void applyCommentRules(Sprec *s)
{
    if (!s->Head)
        return;
    Sbrule &r = s->Head->Rule;
    if (within(r.IntRuleID, kSpaceRuleFirst, kSpaceRuleLast)) {
        s->CmtID = SPCUIM_SPACE;
    } else if (within(r.IntRuleID, kArchaicRuleFirst, kArchaicRuleLast)) {
        s->CmtID = SPCUIM_ARCHAIC;
    } else if (s->CmtID == SPCUIM_GRAMMAR && r.RuleID > 0) {
        r.Sbst = SBST_SPELLING;
        if (r.Stst == kUnsetStst)
            r.Stst = kResultStst;
    } else if (s->CmtID == SPCUIM_CONFUSABLE && r.RuleID > 0) {
        r.Sbst = SBST_SPELLING;
        r.Stst = kResultStst;
    }
}

// Lists a suggestion the caller built and gives up: a duplicate is freed and
// counts as listed. 0 for a NULL suggestion (a failed build).
int addBuilt(Srcln *l, Sprec *s)
{
    int duplicate;
    int ok = AddSrcln_Sprec(l, &s, &duplicate);
    FreeSprec(&s); // NULL once the list took it
    return ok;
}

// Lists a suggestion the caller built (NULL: a failed build) with the
// comment id.
int addWord(Srcln *l, Sprec *s, int cmtId)
{
    if (!l || !s) {
        FreeSprec(&s);
        return 0;
    }
    s->CmtID = cmtId;
    return addBuilt(l, s);
}
} // namespace

Srcln *CreateSrcln() { return SpCreate(InitSrcln); }

int InitSrcln(Srcln *l) { return InitSrcln_ResInfo(l) && InitSrcln_WorkInfo(l); }

int InitSrcln_ResInfo(Srcln *l)
{
    if (!SpInitList(l))
        return 0;
    l->ErrorSt = 0;
    l->ErrType = SRCLN_ERR_ORDINARY;
    l->SPos = -1;
    l->SLen = 0;
    l->SyntaxType = SRCLN_SPELLING;
    return 1;
}

int InitSrcln_WorkInfo(Srcln *l)
{
    if (!l)
        return 0;
    l->Htca_b = nullptr;
    l->Htca_e = nullptr;
    return 1;
}

int FreeSrcln(Srcln **pl) { return SpListRelease(pl, FreeSprec); }
int FreeSrcln_Sprec(Srcln *l) { return SpListFree(l, FreeSprec); }
int ResetSrcln(Srcln *l) { return FreeSrcln_Sprec(l) && InitSrcln(l); }
int ResetSrcln_ResInfo(Srcln *l) { return FreeSrcln_Sprec(l) && InitSrcln_ResInfo(l); }

HG_PLAIN_GET(int, GetSrcln_LinkNum, const Srcln, LinkNum, 0)
HG_PLAIN_SET(SetSrcln_LinkNum, Srcln, int, LinkNum)
HG_PLAIN_GET(Sprec *, DragSrcln_Head, const Srcln, Head, nullptr)
HG_PLAIN_GET(Sprec *, DragSrcln_Tail, const Srcln, Tail, nullptr)
// A missing result reads as an error.
HG_PLAIN_GET(int, GetSrcln_ErrorSt, const Srcln, ErrorSt, 1)
HG_PLAIN_GET(int, GetSrcln_ErrType, const Srcln, ErrType, SRCLN_ERR_ORDINARY)
HG_PLAIN_GET(int, GetSrcln_SPos, const Srcln, SPos, -1)
HG_PLAIN_GET(int, GetSrcln_SLen, const Srcln, SLen, 0)
HG_PLAIN_GET(int, GetSrcln_SyntaxType, const Srcln, SyntaxType, SRCLN_SPELLING)
HG_PLAIN_GET(HGTocAtom *, DragSrcln_Htca_b, const Srcln, Htca_b, nullptr)
HG_PLAIN_GET(HGTocAtom *, DragSrcln_Htca_e, const Srcln, Htca_e, nullptr)

int AddSrcln_Sprec(Srcln *l, Sprec **ps, int *duplicate)
{
    if (!l || !ps || !duplicate)
        return 0;
    *duplicate = 0;
    Sprec *s = *ps;
    if (!s || !s->Word || !*s->Word)
        return 0;
    InitSprec_Link(s);
    if (FindSrcln_JscWord(l, s->Word)) {
        *duplicate = 1;
        return 1;
    }
    // Refused before the rules change anything the caller keeps.
    if (!SpListSound(l))
        return 0;
    applyCommentRules(s);
    SpListAdd(l, s);
    l->ErrorSt = 1;
    *ps = nullptr;
    return 1;
}

int AddSrcln_Word(Srcln *l, const char *jsc, int cmtId)
{
    return l && jsc ? addWord(l, MakeSprec_Word(jsc), cmtId) : 0;
}

int AddSrcln_KscWord(Srcln *l, const char *ksc, int cmtId)
{
    return l && ksc ? addWord(l, MakeSprec_KscWord(ksc), cmtId) : 0;
}

int AddSrcln_Mares(Srcln *l, const Mares *r, int cmtId)
{
    return l && r ? addWord(l, MakeSprec_Mares(r), cmtId) : 0;
}

int AdoptSrcln_JscItem(Srcln *l, const char *jsc, int cmtId, int ruleType, int ruleCode)
{
    if (!l || !jsc)
        return 0;
    Sbrule rule{};
    rule.Stst = within(ruleType, kRuleTypeFirst, kRuleTypeLast) ? ruleType : 0;
    rule.RuleID = ruleCode;
    Sprec *s = MakeSprec_Word(jsc);
    if (s && !AdoptSprec_Sbrule(s, &rule))
        FreeSprec(&s);
    return addWord(l, s, cmtId);
}

int AdoptSrcln_KscItem(Srcln *l, const char *ksc, int cmtId, int ruleType, int ruleCode)
{
    if (!l || !ksc)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return AdoptSrcln_JscItem(l, jsc, cmtId, ruleType, ruleCode);
    });
}

int AdoptSrcln_Sprec(Srcln *l, const Sprec *s)
{
    return l && s ? addBuilt(l, DupSprec(s)) : 0;
}

int GrowSrcln_Sprec(Srcln *dst, const Srcln *src)
{
    if (!dst || !src)
        return 0;
    int errorSt = dst->ErrorSt;
    if (SpListGrow(dst, src, AdoptSrcln_Sprec, FreeSprec))
        return 1;
    dst->ErrorSt = errorSt;
    return 0;
}

Srcln *MakeSrcln(const Sprec *s)
{
    return s ? SpMake(InitSrcln, FreeSrcln, [&](Srcln *l) { return AdoptSrcln_Sprec(l, s); })
             : nullptr;
}

int AppointSrcln_SprecSolo(Srcln *l, const Sprec *s)
{
    if (!l || !s || l->LinkNum < 1 || FindSrcln_Order(l, s) < 1)
        return 0;
    if (l->LinkNum == 1)
        return 1;
    // The copy is taken before the list frees the original.
    Sprec *copy = DupSprec(s);
    if (!copy)
        return 0;
    FreeSrcln_Sprec(l);
    return addBuilt(l, copy);
}

int NewImportSrcln_JscString(Srcln *l, const char *jsc)
{
    if (!l || !jsc)
        return 0;
    // Made before the reset: jsc may be the word of a listed suggestion.
    Sprec *s = nullptr;
    if (*jsc && !(s = MakeSprec_Word(jsc)))
        return 0;
    ResetSrcln(l);
    return s ? addBuilt(l, s) : 1;
}

int NewImportSrcln_KscString(Srcln *l, const char *ksc)
{
    if (!l || !ksc)
        return 0;
    if (!*ksc)
        return NewImportSrcln_JscString(l, "");
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) { return NewImportSrcln_JscString(l, jsc); });
}

Sprec *FindSrcln_JscWord(const Srcln *l, const char *jsc)
{
    if (!l || !jsc)
        return nullptr;
    for (Sprec *s = l->Head; s; s = s->Next)
        if (HGStrCmp(s->Word, jsc) == 0)
            return s;
    return nullptr;
}

Sprec *FindSrcln_KscWord(const Srcln *l, const char *ksc)
{
    if (!l || !ksc)
        return nullptr;
    return WithKsc2Jsc(ksc, static_cast<Sprec *>(nullptr),
                       [&](const char *jsc) { return FindSrcln_JscWord(l, jsc); });
}

int FindSrcln_Order(const Srcln *l, const Sprec *s) { return SpListOrder(l, s); }
Sprec *LocateSrcln_Sprec(const Srcln *l, int index) { return SpListAt(l, index); }
int UnlinkSrcln_Sprec(Srcln *l, Sprec *s) { return SpListUnlink(l, s); }
int DelSrcln_Sprec(Srcln *l, Sprec **ps) { return SpListDel(l, ps, FreeSprec); }
