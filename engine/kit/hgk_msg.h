// Console message box and the kit's message table.
#ifndef KSP_KIT_HGK_MSG_H
#define KSP_KIT_HGK_MSG_H

// Titles of the message boxes (KS C 5601).
constexpr char HGMSG_TITLE_ERROR[] = "\xbf\xc0\xb7\xf9";   // 오류
constexpr char HGMSG_TITLE_WARNING[] = "\xb0\xe6\xb0\xed"; // 경고
constexpr char HGMSG_TITLE_CONFIRM[] = "\xc8\xae\xc0\xce"; // 확인

int HGMsgConBox(const char *text, const char *title, int kind);
int HGMsgGuiBox(const char *text, const char *title, int kind);
const char *HGMsgString(int code);

#endif
