// The desktop host's quit question in the game's language (the executable
// names it in the system property yomise.lang): the title, the question and
// the two buttons.
package jp.co.marlox.ondrel;

final class QuitQuestion {
    private QuitQuestion() {}

    static String[] texts() {
        switch (HostLog.setting("yomise.lang", "jp")) {
        case "cn": return new String[] {"yomise", "要退出游戏吗？", "是", "否"};
        case "tw": return new String[] {"yomise", "要結束遊戲嗎？", "是", "否"};
        case "kr": return new String[] {"yomise", "게임을 종료하시겠습니까?", "예", "아니요"};
        case "us": return new String[] {"yomise", "Quit the game?", "Yes", "No"};
        default: return new String[] {"yomise", "ゲームを終了しますか？", "はい", "いいえ"};
        }
    }
}
