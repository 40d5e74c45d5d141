// Nouns and suffix nouns, and what the nominal families share: dispatch, suffixes and endings.
#include "analysis/_idn_x.h"

#include "analysis/ma_find.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_cd_morp.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "kit/hgk_str.h"

namespace {
// Decides what may follow a noun or suffix noun and supplies the checks that the other nominal
// families share. A family entry names a row of kDispatch; CheckNominal_Row runs that row's loop
// body over the homographs at one position, and the body calls the pair function for the
// homograph's part of speech. Particles, endings and adverbial suffixes must pass IsNominal_Last,
// and the candidate is then appended to the results. Nominal and predicative suffixes and
// pre-final endings hand control to their own family's check at pos + 1. Many tests depend on the
// options in h->Opt.
inline const char *word(const Mrec *rec) { return rec ? rec->Word : nullptr; }

// The word begins with an initial consonant (not a final or a medial).
inline int beginsWithCho(const Mrec *rec)
{
    return IsJsc_ChoByte(GetJscByteAt(word(rec), 0));
}

// A missing word counts as 0 syllables, so it falls under the "fewer than two" tests below.
inline int syllables(const Mrec *rec)
{
    const char *w = word(rec);
    return w ? GetJscSyllableNum(w) : 0;
}

inline int accept(Mrsln *out, Mares *cand) { return AdoptMrsln_Mares(out, cand); }

// Must come first in a pair function, since the options are read through h right after it.
inline int args(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return h && out && cand && left && right && pos >= 0;
}

// ---- Dispatch of the entries --------------------------------------------

// Marks a cell whose homograph ends the entry: the homographs after it are
// not tried.
int endsEntry(MrpH *, Mrsln *, Mares *, Mrec *, Mrec *, int) { return 0; }
// Recognised by its address in dispatch and not called there. A NULL cell passes over one
// homograph, while this one also gives up those behind it.
constexpr MaresPairFn END = endsEntry;

// Pair of each entry by the homograph's part of speech; NULL skips it.
struct NominalRow {
    MaresPairFn par; // particle
    MaresPairFn tre; // ending
    MaresPairFn pte; // pre-final ending
    MaresPairFn bsf; // nominal suffix
    MaresPairFn vsf; // predicative suffix
    MaresPairFn asf; // adverbial suffix
};

// Rows stand in the order of the NOMINAL_ROW_ constants, which index kLoop and through it this
// table. The BSF row has no nominal suffix cell, so one nominal suffix does not follow another.
const NominalRow kDispatch[] = {
    // particle                ending               pre-final       nominal suffix          predicative suffix  adverbial suffix
    {CheckIDN_PAR,           CheckBODY_TRE,       CheckBODY_PTE, CheckIDN_BSF,           CheckIDN_VSF,  CheckIDN_ASF},           // IDN
    {CheckIDN_PAR_BodyStyle, CheckIDN_TRE_Think,  END,           CheckIDN_BSF_BodyStyle, END,           CheckIDN_ASF_BodyStyle}, // IDN, ThinkMode 1
    {CheckDPN_PAR,           CheckBODY_TRE,       CheckBODY_PTE, CheckDPN_BSF,           CheckDPN_VSF,  CheckDPN_ASF},           // DPN
    {CheckPRN_PAR,           CheckPRN_TRE,        CheckPRN_PTE,  CheckPRN_BSF,           CheckPRN_VSF,  CheckPRN_ASF},           // PRN
    {CheckNUM_PAR,           CheckBODY_TRE,       CheckBODY_PTE, CheckNUM_BSF,           CheckNUM_VSF,  CheckNUM_ASF},           // NUM
    {CheckADN_PAR,           nullptr,             nullptr,       nullptr,                CheckADN_VSF,  nullptr},                // ADN
    {CheckADV_PAR,           nullptr,             CheckBODY_PTE, CheckADV_BSF,           CheckADV_VSF,  CheckCENW_ASF},          // ADV
    {CheckBSF_PAR,           CheckBODY_TRE,       CheckBODY_PTE, nullptr,                CheckBSF_VSF,  nullptr},                // BSF
};
constexpr int kRows = sizeof kDispatch / sizeof kDispatch[0];

// A part of speech without a column, such as a nominal ending, yields NULL and is skipped.
MaresPairFn cellOf(const NominalRow &row, int pumsa)
{
    switch (pumsa) {
    case PUMSA_PARTICLE: return row.par;
    case PUMSA_ENDING: return row.tre;
    case PUMSA_PREFINAL: return row.pte;
    case PUMSA_NSUFFIX: return row.bsf;
    case PUMSA_PSUFFIX: return row.vsf;
    case PUMSA_ASUFFIX: return row.asf;
    default: return nullptr;
    }
}

// Loop body of row Row: 0 ends the loop.
template <int Row>
int dispatch(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    MaresPairFn fn = cellOf(kDispatch[Row], GetMrcifPumsa(right));
    if (fn == END)
        return 0;
    // The result is dropped on purpose: accepted or refused, the remaining homographs still get
    // their turn, as one spelling may have several readings.
    if (fn)
        fn(h, out, cand, left, right, pos);
    return 1;
}

// The loop body's signature has no room for a row number, so each row gets its own instance. Entry
// n must be dispatch<n>.
const MaresPairFn kLoop[] = {
    dispatch<0>, dispatch<1>, dispatch<2>, dispatch<3>,
    dispatch<4>, dispatch<5>, dispatch<6>, dispatch<7>,
};
static_assert(sizeof kLoop / sizeof kLoop[0] == kRows, "one loop body per row");
// Ties the last constant to the table's end; a new row needs a constant, a kDispatch line and a
// kLoop entry together.
static_assert(NOMINAL_ROW_BSF + 1 == kRows, "rows of the dispatch table");

// ---- Nominal suffixes -----------------------------------------------------

// A bit per state (state / 16) of a nominal suffix or predicative suffix;
// the getters mask their states to 0..240.
constexpr unsigned st(int state) { return 1u << (state >> 4); }
// The range test keeps the shift within the word: 176 gives bit 11 and 240 gives bit 15, while a
// negative state gives no bit at all.
inline unsigned stateBit(int state) { return state >= 0 && state <= 240 ? st(state) : 0; }

// The suffix is a listed word of its state.
int isListedSuffix(const Mrec *suffix)
{
    const char *w = word(suffix);
    switch (GetMrcifBSFIXState(suffix)) {
    case 16: case 48:
        // The match is on the beginning, so a longer suffix that starts with one of these words is
        // listed too.
        return IsJscBeginWith(w, JSCW_NIM) || IsJscBeginWith(w, JSCW_DEUL) ||
               IsJscBeginWith(w, JSCW_KKIRI);
    case 32:
        return IsJscBeginWith(w, JSCW_NIM);
    case 64:
        return IsJscBeginWith(w, JSCW_NIM) || IsJscBeginWith(w, JSCW_DEUL);
    default:
        return 0;
    }
}

// States that the family filter refuses, by the nominal's row.
unsigned refusedSuffixStates(int row)
{
    // Both noun rows fall to the default and refuse no state here; their own conditions stand in
    // CheckNominal_BSF.
    switch (row) {
    case NOMINAL_ROW_DPN:
        return st(80) | st(112) | st(176);
    case NOMINAL_ROW_NUM:
        return st(32) | st(64) | st(80) | st(96) | st(112) | st(128) | st(176);
    case NOMINAL_ROW_PRN:
        return st(80) | st(96) | st(112) | st(128) | st(176);
    default:
        return 0;
    }
}

// The 율/률 rule: -1 refused, else the link-error bit to set (0 or 16).
int yulRyul(const Mrec *noun, const Mrec *suffix)
{
    const char *w = word(noun);
    if (!w || !*w)
        return -1;
    // The cast keeps byte codes from 0x80 up positive, so that they compare correctly with the
    // JSC_ constants.
    int last = static_cast<unsigned char>(w[HGStrLen(w) - 1]);
    int vowelOrN = IsJsc_JungByte(last) || last == JSC_JONG_N;
    // After a vowel or final ㄴ the form in ㅇ is regular, after other endings the form in ㄹ. A noun
    // ending in ㄱ with 률 gives 0, with 율 the error bit. The irregular form is marked, not refused.
    switch (GetJscByteAt(word(suffix), 0)) {
    case JSC_CHO_NG:
        return vowelOrN ? 0 : MA_LNERR_YULRYUL;
    case JSC_CHO_R:
        return vowelOrN ? MA_LNERR_YULRYUL : 0;
    default:
        return -1;
    }
}

// ---- Predicative suffixes after a nominal ------------------------------

enum VsfCond {
    VSF_NO,         // refused
    VSF_ALWAYS,     // taken
    VSF_FLAG,       // the nominal carries the flag
    VSF_FLAG_LOOSE, // the flag, or VerbSfx_Strict 0 and two or more syllables
    VSF_NOT_STRICT, // VerbSfx_Strict 0
};

struct VsfRow {
    int state;
    VsfCond nominal; // after a noun, numeral or pronoun
    VsfCond dpn;     // after a dependent noun
    int flag;
};

// States are unique, so row order does not matter. The dependent-noun column is narrower: five
// suffixes that a noun takes when VerbSfx_Strict is 0 are refused there outright.
const VsfRow kVsfAfterNominal[] = {
    {VSF_HA,      VSF_FLAG_LOOSE, VSF_FLAG_LOOSE, 128},
    {VSF_TOI,     VSF_FLAG_LOOSE, VSF_FLAG_LOOSE, 64},
    {VSF_SEULEOB, VSF_FLAG_LOOSE, VSF_FLAG_LOOSE, 32},
    {VSF_I,       VSF_ALWAYS,     VSF_ALWAYS,     0},
    {VSF_DAB,     VSF_NOT_STRICT, VSF_NO,         0},
    {VSF_SIKI,    VSF_NOT_STRICT, VSF_NO,         0},
    {VSF_DAE,     VSF_FLAG,       VSF_FLAG,       16},
    {VSF_GEORI,   VSF_FLAG,       VSF_FLAG,       16},
    {VSF_ISS,     VSF_NOT_STRICT, VSF_NOT_STRICT, 0},
    {VSF_EOBS,    VSF_NOT_STRICT, VSF_NOT_STRICT, 0},
    {VSF_DANGHA,  VSF_NOT_STRICT, VSF_NO,         0},
    {VSF_MANHA,   VSF_NOT_STRICT, VSF_NO,         0},
    {VSF_BAD,     VSF_NOT_STRICT, VSF_NO,         0},
};

int vsfCondHolds(VsfCond c, int flag, MrpH *h, const Mrec *left)
{
    int strict = GetMaopt_VerbSfx_Strict(&h->Opt);
    switch (c) {
    case VSF_ALWAYS:
        return 1;
    case VSF_FLAG:
        return IsMrcifVSFType(left, flag);
    case VSF_FLAG_LOOSE:
        // With strict 0 and no flag, a two-syllable noun passes and a one-syllable noun fails;
        // with any other strict value only the flag counts.
        return IsMrcifVSFType(left, flag) || (strict == 0 && syllables(left) >= 2);
    case VSF_NOT_STRICT:
        return strict == 0;
    default:
        return 0;
    }
}

// Endings after a nominal, with or without the SPCHK40 acceptance.
int bodyTre(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos, int spChk)
{
    if (!args(h, out, cand, left, right, pos) || !IsNominal_Last(cand, pos))
        return 0;
    const Maopt *o = &h->Opt;
    // Stands before the SPCHK40 acceptance, so a nominal barred from endings cannot come in that
    // way.
    if (GetMaopt_Body_NoTre_Exc(o) == 1 && IsMrcifBody_NoTreState(left))
        return 0;
    // Accepts at once, ahead of the options that shut out endings in general or after one
    // syllable.
    if (spChk && CheckSpChk40(left, right))
        return accept(out, cand);
    if (GetMaopt_BodyAndTre_Exc(o) == 1)
        return 0;
    int bound = IsMrcifBoundMorp(left);
    // Bound morphemes are exempt, so a one-syllable suffix can still carry an ending.
    if (GetMaopt_BodyAndTre_OnePhoExc(o) == 1 && !bound && syllables(left) < 2)
        return 0;
    // Bound morphemes keep their final sound in another field with other codes, hence 16 on one
    // side and 64 on the other.
    int vowel = bound ? GetMrcifDHDISPSound(left) == 16 : GetMrcifSound(left) == 64;
    if (!vowel) {
        // Without a final vowel, only a connecting ending that begins with JSCW_I is taken, and
        // the JongInc option is not consulted.
        if (IsJscBeginWith(word(right), JSCW_I) && IsMrcifBodyConnectType(right))
            return accept(out, cand);
        return 0;
    }
    if (GetMaopt_BodyTre_JongInc(o) == 0 && !beginsWithCho(right))
        return 0;
    if (!IsMrcifBodyConnectType(right))
        return 0;
    return accept(out, cand);
}
} // namespace

// ---- Shared by the nominal families ------------------------------------

int CheckNominal_Row(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int pos)
{
    // Guards the index into kLoop; a row outside the table is refused.
    if (row < 0 || row >= kRows)
        return 0;
    return CheckMares_FiHomograph(h, out, cand, left, pos, kLoop[row]);
}

int IsNominal_NoTreRefused(MrpH *h, const Mrec *left, const Mrec *right)
{
    if (!h || !left || !right)
        return 0;
    // The option and the nominal's state are not enough: the particle is refused only if its
    // spelling is also found as an ending in the bound dictionary.
    return GetMaopt_Body_NoTre_Exc(&h->Opt) == 1 && IsMrcifBody_NoTreState(left) &&
           FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, word(right), PUMSA_ENDING) != nullptr;
}

int CheckNominal_ParTail(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right)
{
    if (!h || !out || !cand || !left || !right)
        return 0;
    // CheckBSF_PAR comes here directly after its own state test, so rules meant for nominal
    // suffixes as well belong here, not in CheckNominal_Par.
    if (!CheckDotHolConnect(left, right))
        return 0;
    if (GetMaopt_BodyPar_JongExc(&h->Opt) == 1 && !beginsWithCho(right))
        return 0;
    return accept(out, cand);
}

int CheckNominal_Par(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    if (IsNominal_NoTreRefused(h, left, right))
        return 0;
    return CheckNominal_ParTail(h, out, cand, left, right);
}

int CheckNominal_BSF(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!args(h, out, cand, left, right, pos))
        return 0;
    const Maopt *o = &h->Opt;
    int b = GetMrcifBSFIXState(right);
    int listed = isListedSuffix(right);
    // In strict mode a suffix outside the listed words stops here, whatever its state.
    if (GetMaopt_BodySfx_Strict(o) == 1 && !listed)
        return 0;
    if (refusedSuffixStates(row) & stateBit(b))
        return 0;
    int bit = 0;
    // ThinkMode 1 nouns are covered as well, because CheckIDN_BSF_BodyStyle ends up here with the
    // plain IDN row.
    if (row == NOMINAL_ROW_IDN) {
        if (b == 176 && syllables(left) < 2)
            return 0;
        // A negative result refuses the suffix; 0 or the error bit is kept in bit until the
        // remaining tests are through.
        if (b == 112 && (bit = yulRyul(left, right)) < 0)
            return 0;
        // With the option at 0, a compound of two or more nouns takes no nominal suffix.
        if (GetMaopt_BodySfx_CpNoun_Inc(o) == 0 && GetMrcln_PumsaNum(&cand->ci, PUMSA_NOUN) >= 2)
            return 0;
    }
    if (GetMaopt_BodySfx_PrePhoOne_Exc(o) == 1) {
        // This option also narrows the states to 16..176, even for a nominal of several syllables.
        if (b < 16 || b > 176)
            return 0;
        if (!listed && syllables(left) < 2) // a listed word goes on at once
            return 0;
    }
    // Set after the last refusal, so a refused suffix leaves no mark, and before CheckBSF_X, which
    // may already append a copy of the candidate to the results.
    if (bit)
        SetMrcln_LnErrFlag(&cand->fi, bit, 1);
    return CheckBSF_X(h, out, cand, right, pos + 1);
}

int CheckNominal_VSF(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!args(h, out, cand, left, right, pos))
        return 0;
    int v = GetMrcifVSFIXState(right);
    for (const VsfRow &r : kVsfAfterNominal) {
        if (r.state != v)
            continue;
        // Only the dependent-noun row uses its own column; nouns, numerals and pronouns share the
        // other.
        VsfCond c = row == NOMINAL_ROW_DPN ? r.dpn : r.nominal;
        if (!vsfCondHolds(c, r.flag, h, left))
            return 0;
        return CheckVSF_X(h, out, cand, right, pos + 1);
    }
    return 0; // a state without a row
}

int CheckNominal_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!args(h, out, cand, left, right, pos) || !IsNominal_Last(cand, pos))
        return 0;
    // State 32 depends on the nominal's own flags whatever the strict option says; other states
    // depend on that option alone and need it to be 0.
    if (GetMrcifASFIXState(right) == 32) {
        if (!IsMrcifVSFType(left, 48))
            return 0;
    } else if (GetMaopt_VerbSfx_Strict(&h->Opt) != 0) {
        return 0;
    }
    return accept(out, cand);
}

// ---- Nouns and suffix nouns --------------------------------------------

int CheckIDN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left)
{
    // cand is read for its ThinkMode before the shared code can test it.
    if (!cand)
        return 0;
    int row = GetMares_ThinkMode(cand) == 1 ? NOMINAL_ROW_IDN_THINK : NOMINAL_ROW_IDN;
    return CheckNominal_Row(row, h, out, cand, left, 0);
}

namespace {
int idnPar(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos, int bodyStyle)
{
    if (!args(h, out, cand, left, right, pos) || !IsNominal_Last(cand, pos))
        return 0;
    if (IsNominal_NoTreRefused(h, left, right))
        return 0;
    // A particle of this type needs at least two syllables before it.
    if (IsMrcifParSpaceType(right) && syllables(left) < 2)
        return 0;
    // Body style drops this test and the word-pair exception below, but keeps the other refusals.
    if (!bodyStyle && !CheckDotHolConnect(left, right))
        return 0;
    if (GetMaopt_BodyPar_JongExc(&h->Opt) == 1 && !beginsWithCho(right))
        return 0;
    if (!bodyStyle && IsJscEqual(word(right), JSCW_KKE) && IsJscEqual(word(left), JSCW_HAM))
        return 0;
    return accept(out, cand);
}
} // namespace

int CheckIDN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return idnPar(h, out, cand, left, right, pos, 0);
}

int CheckIDN_PAR_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return idnPar(h, out, cand, left, right, pos, 1);
}

int CheckIDN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_BSF(NOMINAL_ROW_IDN, h, out, cand, left, right, pos);
}

int CheckIDN_BSF_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIDN_BSF(h, out, cand, left, right, pos);
}

int CheckIDN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_VSF(NOMINAL_ROW_IDN, h, out, cand, left, right, pos);
}

int CheckIDN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_ASF(h, out, cand, left, right, pos);
}

int CheckIDN_ASF_BodyStyle(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!args(h, out, cand, left, right, pos) || !IsNominal_Last(cand, pos))
        return 0;
    // Here state 32 is refused outright, without a look at the noun's flags, and other states fail
    // only when the option is exactly 1.
    if (GetMrcifASFIXState(right) == 32 || GetMaopt_VerbSfx_Strict(&h->Opt) == 1)
        return 0;
    return accept(out, cand);
}

int CheckIDN_TRE_Think(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The 0 leaves out the SPCHK40 acceptance, so each ending has to pass the option and sound
    // tests.
    return bodyTre(h, out, cand, left, right, pos, 0);
}

// ---- Endings and pre-final endings after any nominal -------------------

int CheckBODY_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return bodyTre(h, out, cand, left, right, pos, 1);
}

int CheckBODY_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!args(h, out, cand, left, right, pos))
        return 0;
    const Maopt *o = &h->Opt;
    if (GetMaopt_Body_NoTre_Exc(o) == 1 && IsMrcifBody_NoTreState(left))
        return 0;
    // An ending in JSCW_YEOSS gets past the next two option tests, but not past the sound tests
    // after them.
    int yeoss = IsJscBeginWith(word(right), JSCW_YEOSS);
    if (GetMaopt_BodyAndTre_Exc(o) == 1 && !yeoss)
        return 0;
    int bound = IsMrcifBoundMorp(left);
    if (GetMaopt_BodyAndTre_OnePhoExc(o) == 1 && !bound && syllables(left) < 2 && !yeoss)
        return 0;
    int vowel = bound ? GetMrcifDHDISPSound(left) == 16 : GetMrcifSound(left) == 64;
    // Unlike bodyTre, there is no second route for a nominal without a final vowel.
    if (!vowel)
        return 0;
    if (GetMaopt_BodyTre_JongInc(o) == 0 && !beginsWithCho(right))
        return 0;
    if (GetMrcifPumsa(left) == PUMSA_ADVERB) {
        // For an adverb, harmony 96 and two syllables take the place of the connect type that
        // other nominals need.
        if (GetMrcifVWHarmony(right) != 96 || syllables(left) < 2)
            return 0;
    } else if (!IsMrcifBodyConnectType(right)) {
        return 0;
    }
    return CheckPTE_X(h, out, cand, right, pos + 1);
}

int CheckSpChk40(const Mrec *stem, const Mrec *ending)
{
    if (!stem || !ending)
        return 0;
    // Only ending values 4 and 6 can match, so others leave before the stem is looked at.
    int v = GetMrcifSPCHK40TEREnd(ending);
    if (v != 4 && v != 6)
        return 0;
    // Flag 128 is the one that the VSF_HA row of kVsfAfterNominal asks for.
    if (!IsMrcifVSFType(stem, 128) || GetMrcifCompoundVerbType(stem) == 4)
        return 0;
    const char *w = word(stem);
    if (!w || !*w)
        return 0;
    unsigned char last = static_cast<unsigned char>(w[HGStrLen(w) - 1]);
    // The stem's last byte picks the value: if IsJsc_Voice holds the ending must carry 6,
    // otherwise 4, so a voiced stem with an ending of 4 gives 0.
    return v == (IsJsc_Voice(last) ? 6 : 4);
}
