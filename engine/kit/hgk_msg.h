// Console message box and the kit's message table.
#ifndef KSP_KIT_HGK_MSG_H
#define KSP_KIT_HGK_MSG_H

// Titles of the message boxes (KS C 5601).
constexpr char HGMSG_TITLE_ERROR[] = "\xbf\xc0\xb7\xf9";   // 오류
constexpr char HGMSG_TITLE_WARNING[] = "\xb0\xe6\xb0\xed"; // 경고
constexpr char HGMSG_TITLE_CONFIRM[] = "\xc8\xae\xc0\xce"; // 확인

int HGMsgConBox(const char *text, const char *title, int kind);
// The code mode a handle's Hcdm option stores for v: 1 for 0 and 1, v for 2
// and 3; 0 (refused) for any other value, after the box that Unicode (4) is
// not supported.
int HGMsgCodeMode(int v);
int HGMsgGuiBox(const char *text, const char *title, int kind);
const char *HGMsgString(int code);

#endif
