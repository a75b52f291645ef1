# Every text of the program, in one table: the C++ header resources/texts.h,
# the Windows resources and the web page are all made from it. UTF-8; "&"
# marks a menu item's access key.

set(MOVRA_VERSION_NAME "Ver0.61")
set(MOVRA_CAPTION "Movra ${MOVRA_VERSION_NAME}")           # the main window's; also the recordings'
set(MOVRA_PRODUCT_NAME "Movra${MOVRA_VERSION_NAME}")       # the about box's title line
set(MOVRA_ABOUT_CAPTION "${MOVRA_PRODUCT_NAME}のﾊﾞｰｼﾞｮﾝ情報")
set(MOVRA_FILE_DESCRIPTION "Movraシミュレーションプログラム")

set(MOVRA_MNU_FILE "ﾌｧｲﾙ(&F)")
set(MOVRA_MNU_HELP "Movraﾍﾙﾌﾟ(&H)")
set(MOVRA_MNU_VERSION "ﾊﾞｰｼﾞｮﾝ情報(&A)")
set(MOVRA_MNU_END "終了(&X)")

# The screen saver's settings box.
set(MOVRA_SAVER_SETTINGS "Movra スクリーンセーバーの設定")
set(MOVRA_SAVER_DROPS "1分間に落ちる雨粒の数(&D):")
set(MOVRA_SAVER_DROPS_RANGE "1～200、いつもは60")
set(MOVRA_SAVER_BAD_DROPS "雨粒の数は1から200までの整数で入力してください。")
set(MOVRA_SAVER_ZOOM "池の大きさ(&S):")
set(MOVRA_SAVER_FIT "画面に収まるだけ")
set(MOVRA_SAVER_TIMES "倍")
set(MOVRA_SAVER_CANCEL "キャンセル")

set(MOVRA_FONT_MINCHO "ＭＳ Ｐ明朝")
set(MOVRA_FONT_GOTHIC "ＭＳ Ｐゴシック")

# The maker and where to reach them; -D on the command line overrides them.
# Short names: the credits line has room for about six letters each.
set(MOVRA_MAKER "Movra" CACHE STRING "Maker named in the about box")
set(MOVRA_DESIGNER "Movra" CACHE STRING "Designer named in the about box")
set(MOVRA_EMAIL "movra@example.invalid" CACHE STRING "Contact e-mail address shown in the about box")
set(MOVRA_BOARD "https://example.invalid/movra/" CACHE STRING "Bulletin-board address shown in the about box")

set(MOVRA_LABEL2 "企画・製造：${MOVRA_MAKER}　　設計：${MOVRA_DESIGNER}")
set(MOVRA_LABEL3 "質問等は以下のメールアドレスまたは掲示板まで。")
set(MOVRA_LABEL4 "[メール]　 ${MOVRA_EMAIL}")
set(MOVRA_LABEL5 "[掲示板]　${MOVRA_BOARD}")
set(MOVRA_COMMAND1 "ＯＫ")

set(MOVRA_POND_NAME "Movra pond")
set(MOVRA_POND_DESCRIPTION "Arrow keys move the cursor; Space or Enter drops a ripple; Shift+F10 opens the menu; Ctrl+plus and Ctrl+minus zoom; F11 full screen.")

# What a screen reader is told as the keys play the pond, in English as the
# pond's name: {column} and {row} count cells from 1 at the top left.
set(MOVRA_SAY_CELL "column {column}, row {row}")
set(MOVRA_SAY_DROP "drop, ${MOVRA_SAY_CELL}")
set(MOVRA_SAY_DROP_REFUSED "drop refused, ${MOVRA_SAY_CELL}: ten ripples are busy")
