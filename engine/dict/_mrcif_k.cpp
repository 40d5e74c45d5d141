// The code-name tables and their look-ups by position, id and KS C 5601 name.
#include "dict/_mrcif_k.h"

#include "dict/_mrcif.h"
#include "text/filt_sid.h"

namespace {
// Each table ends with an entry of id 0; the names are KS C 5601.
const SIDSet_LVAL kPumsa[] = {
    {PUMSA_NOUN, "\xb8\xed\xbb\xe7"}, // 명사
    {PUMSA_DEPNOUN, "\xc0\xc7\xc1\xb8\xb8\xed\xbb\xe7"}, // 의존명사
    {PUMSA_PRONOUN, "\xb4\xeb\xb8\xed\xbb\xe7"}, // 대명사
    {PUMSA_NUMERAL, "\xbc\xf6\xbb\xe7"}, // 수사
    {PUMSA_DET, "\xb0\xfc\xc7\xfc\xbb\xe7"}, // 관형사
    {PUMSA_ADVERB, "\xba\xce\xbb\xe7"}, // 부사
    {PUMSA_VERB, "\xb5\xbf\xbb\xe7"}, // 동사
    {PUMSA_ADJ, "\xc7\xfc\xbf\xeb\xbb\xe7"}, // 형용사
    {PUMSA_INTERJ, "\xb0\xa8\xc5\xba\xbb\xe7"}, // 감탄사
    {PUMSA_AUX, "\xba\xb8\xc1\xb6\xbf\xeb\xbe\xf0"}, // 보조용언
    {PUMSA_EXIST, "\xc1\xb8\xc0\xe7\xbb\xe7"}, // 존재사
    {PUMSA_PARTICLE, "\xc1\xb6\xbb\xe7"}, // 조사
    {PUMSA_ENDING, "\xbe\xee\xb9\xcc"}, // 어미
    {PUMSA_PREFINAL, "\xbc\xb1\xbe\xee\xb9\xcc"}, // 선어미
    {PUMSA_NOMENDING, "\xb8\xed\xbb\xe7\xc7\xfc\xbe\xee\xb9\xcc"}, // 명사형어미
    {PUMSA_NSUFFIX, "\xc3\xbc\xbe\xf0\xc1\xa2"}, // 체언접
    {PUMSA_PSUFFIX, "\xbf\xeb\xbe\xf0\xc1\xa2"}, // 용언접
    {PUMSA_ASUFFIX, "\xba\xce\xbb\xe7\xc1\xa2"}, // 부사접
    {PUMSA_SUFFIXNOUN, "\xc1\xa2\xb9\xcc\xb8\xed\xbb\xe7"}, // 접미명사
    {PUMSA_PREFIX, "\xc1\xa2\xb5\xce\xbb\xe7"}, // 접두사
    {PUMSA_WORD, "\xb4\xdc\xbe\xee"}, // 단어
    {PUMSA_EXT, "\xc7\xb0\xbb\xe7\xc8\xae\xc0\xe5"}, // 품사확장
    {PUMSA_SPECIAL, "\xc6\xaf\xbc\xf6\xbe\xee"}, // 특수어
    {0, "\xba\xf1\xc7\xb0\xbb\xe7"}, // 비품사
};

// Ids are the high four bits of a byte, left in place: position p holds 16 * (p + 1), from 16 at
// position 0 to 224 at position 13. A new entry goes before the closing id 0.
const SIDSet_LVAL kIrv[] = {
    {16, "\xa4\xa7\xba\xaf\xb0\xdd"}, // ㄷ변격
    {32, "\xa4\xa9\xba\xaf\xb0\xdd"}, // ㄹ변격
    {48, "\xa4\xb2\xba\xaf\xb0\xdd"}, // ㅂ변격
    {64, "\xa4\xb5\xba\xaf\xb0\xdd"}, // ㅅ변격
    {80, "\xa4\xbe\xba\xaf\xb0\xdd"}, // ㅎ변격
    {96, "\xb7\xaf\xba\xaf\xb0\xdd"}, // 러변격
    {112, "\xb8\xa3\xba\xaf\xb0\xdd"}, // 르변격
    {128, "\xb0\xc5\xb6\xf3\xba\xaf\xb0\xdd"}, // 거라변격
    {144, "\xb3\xca\xb6\xf3\xba\xaf\xb0\xdd"}, // 너라변격
    {160, "\xbf\xec\xba\xaf\xb0\xdd"}, // 우변격
    {176, "\xbf\xa9\xba\xaf\xb0\xdd"}, // 여변격
    {192, "\xc0\xb8\xba\xaf\xb0\xdd"}, // 으변격
    {208, "\xc0\xcc\xba\xaf\xb0\xdd"}, // 이변격
    {224, "\xb1\xe2\xc5\xb8\xba\xaf\xb0\xdd"}, // 기타변격
    {0, ""},
};

// The numbers overlap those of kIrv, so an id means nothing without its table: 16 is ㄷ변격 there and
// 하다 here. GetMrcifVSFIXPumsa switches on these same values, 32 (되다) giving a verb and 48 (스럽다) an
// adjective, so an id changed here must change there too.
const SIDSet_LVAL kVsf[] = {
    {16, "\xc7\xcf\xb4\xd9"}, // 하다
    {32, "\xb5\xc7\xb4\xd9"}, // 되다
    {48, "\xbd\xba\xb7\xb4\xb4\xd9"}, // 스럽다
    {64, "\xc0\xcc\xb4\xd9"}, // 이다
    {80, "\xb4\xe4\xb4\xd9"}, // 답다
    {96, "\xbd\xc3\xc5\xb0\xb4\xd9"}, // 시키다
    {112, "\xb4\xeb\xb4\xd9"}, // 대다
    {128, "\xb0\xc5\xb8\xae\xb4\xd9"}, // 거리다
    {144, "\xc0\xd6\xb4\xd9"}, // 있다
    {160, "\xbe\xf8\xb4\xd9"}, // 없다
    {176, "\xb4\xe7\xc7\xcf\xb4\xd9"}, // 당하다
    {192, "\xb8\xb8\xc7\xcf\xb4\xd9"}, // 만하다
    {208, "\xb9\xde\xb4\xd9"}, // 받다
    {0, ""},
};

// Even ids only: position p holds 2 * (p + 1). In the names with an arrow the '-' also ends the
// hex escape before it; a hex digit in that place would be read as part of the escape.
const SIDSet_LVAL kPmexp[] = {
    {2, "\xbf\xac\xbe\xee"}, // 연어
    {4, "\xbf\xde\xc2\xca\xbf\xac\xbe\xee"}, // 왼쪽연어
    {6, "\xbf\xc0\xb8\xa5\xc2\xca\xbf\xac\xbe\xee"}, // 오른쪽연어
    {8, "\xb8\xed\xbb\xe7\xb8\xc1"}, // 명사망
    {10, "\xb8\xed\xbb\xe7->\xbf\xeb\xbe\xf0\xb8\xc1"}, // 명사->용언망
    {12, "\xbf\xeb\xbe\xf0->\xb8\xed\xbb\xe7\xb8\xc1"}, // 용언->명사망
    {0, ""},
};

// Every id in the tables fits in a byte, the largest being 224, so the mask loses none of them.
inline int id(const SIDSet_LVAL *set, int pos) { return GetSIDSetVal_LVAL(set, 0, pos) & 0xff; }
// Here v is not masked: a caller holding a whole attribute byte must cut the field out first. In
// kVsf 0x20 is an id, 0x21 is not.
inline const char *idName(const SIDSet_LVAL *set, int v) { return ThrowSIDSetStrn_LVAL(set, 0, v); }
inline const char *posName(const SIDSet_LVAL *set, int pos) { return DragSIDSetStrn_LVAL(set, 0, pos); }
// The name is to be given in KS C 5601, as the tables hold it, not in the encoding of this source.
inline int nameId(const SIDSet_LVAL *set, const char *name) { return FindSIDSetStrn_LVAL(set, 0, name) & 0xff; }
} // namespace

// Positions follow the table, not the ids: position 20 gives 30 and position 21 gives 29. No entry
// before the last has id 0, so a caller can count up from 0 until 0 comes back.
int GetStrnInfo_PosPumID(int pos) { return id(kPumsa, pos); }
// Codes 21 to 28, which SetMrcifPumsa accepts, have no entry and so no name.
const char *GetStrnInfo_PumIDPumStrn(int v) { return idName(kPumsa, v); }
const char *GetStrnInfo_PosPumStrn(int pos) { return posName(kPumsa, pos); }
// 0 comes back for an unknown name and for 비품사 alike; SetMrcifPumsa refuses it.
int GetStrnInfo_StrnPumID(const char *name) { return nameId(kPumsa, name); }

int GetStrnInfo_PosIrvID(int pos) { return id(kIrv, pos); }
const char *GetStrnInfo_IrvIDIrvStrn(int v) { return idName(kIrv, v); }
const char *GetStrnInfo_PosIrvIDStrn(int pos) { return posName(kIrv, pos); }
int GetStrnInfo_StrnIrvID(const char *name) { return nameId(kIrv, name); }

int GetStrnInfo_PosVsfID(int pos) { return id(kVsf, pos); }
// For a record's suffix, v is Expn & 0xf0, the field GetMrcifVSFIXPumsa tests.
const char *GetStrnInfo_VsfIDVsfStrn(int v) { return idName(kVsf, v); }
const char *GetStrnInfo_PosVsfStrn(int pos) { return posName(kVsf, pos); }
int GetStrnInfo_StrnVsfID(const char *name) { return nameId(kVsf, name); }

int GetStrnInfo_PosPmexpID(int pos) { return id(kPmexp, pos); }
const char *GetStrnInfo_PmexpIDPmexpStrn(int v) { return idName(kPmexp, v); }
const char *GetStrnInfo_PosPmexpStrn(int pos) { return posName(kPmexp, pos); }
int GetStrnInfo_StrnPmexpID(const char *name) { return nameId(kPmexp, name); }
