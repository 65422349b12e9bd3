/*
 * Translates the demo's own user interface texts, with the English text itself as the key.
 * DemoText asks CurrentLanguage for a column number, finds the row of the English text in a hash
 * built once from Texts, and returns the string where the two meet. Two tables therefore have to
 * stay in step: the position of a language in Languages is also the position of its string in
 * every row of Texts. Whatever cannot be resolved, be it the language or the text, comes back in
 * English, so a caller gets something readable without checking for failure.
 */
#include "apps/demo/TvxDemoTexts.h"

#include "core/lang/TvxRDLanguageManager.h"

#include <QHash>

#include <array>
#include <iterator>

namespace vx {

namespace {

// The built-in languages other than English, as the language manager names them, and
// the base names of their files.
constexpr struct {
  // The spelling CurrentLanguage tries first. It is compared through QLatin1String, so it has to
  // stay within Latin-1. Case does not matter in the comparison, which makes Name and File
  // equivalent in every row but one: Portuguese(Brazil) and PORTUGUESE_BRAZIL differ in more than
  // case, and there both spellings are really needed.
  const char* Name;
  // The second spelling accepted for the same language. Nothing is opened under this name here; it
  // is only compared with the name the language manager reports, so it carries no path or
  // extension. A new language is best added as the last row: one put in the middle moves all later
  // indexes, and every row of Texts then needs its new string at that same place.
  const char* File;
} Languages[] = {
    {"German", "GERMAN"},   {"Spanish", "SPANISH"},   {"Italian", "ITALIAN"},
    {"Chinese", "CHINESE"}, {"Czech", "CZECH"},       {"Portuguese(Brazil)", "PORTUGUESE_BRAZIL"},
    {"Turkish", "TURKISH"}, {"Japanese", "JAPANESE"}, {"Russian", "RUSSIAN"},
    {"Swedish", "SWEDISH"}, {"French", "FRENCH"},     {"Bulgarian", "BULGARIAN"},
    {"Greek", "GREEK"},     {"Farsi", "FARSI"},       {"Polish", "POLISH"},
};
// Taken from the table, so it follows when a language is added; with the present rows it is 15 and
// the valid indexes are 0 to 14. It also sets the length of every Translations array. A row of
// Texts with too many strings then fails to compile, but one with too few does compile: the
// missing places at its end become null pointers, which QString::fromUtf8 turns into an empty
// string, so the user would see a blank label and not the English text.
constexpr size_t LanguageCount = std::size(Languages);

// One text in all its languages. It holds plain pointers to string literals, so the table needs no
// construction at startup and no release, and the addresses of its rows stay valid for the whole
// run. The hash in DemoText relies on that, as it stores pointers to these rows and not copies.
struct TText {
  // Both the lookup key and the text shown when there is no translation. The match is exact, down
  // to case and punctuation: "Not connected" and "Not connected." are two rows, one without and
  // one with the full stop. Whoever rewords a text at a call must reword it here as well, or that
  // text falls back to English in every language with no error to tell of it.
  const char* English;
  // Indexed by the position in Languages: in the row "Run", index 0 is the German "Ausführen" and
  // index 14 the Polish "Uruchom". Mind the commas, because adjacent literals join into one
  // string. The long texts use this on purpose to span two lines, but a comma lost between two
  // languages would merge them and shift all later ones by one place. Each translation has to keep
  // the markers %1, %2 and %3 of its English text. Their order is free, since QString::arg goes by
  // number, and a marker may occur more than once, as arg replaces each occurrence.
  std::array<const char*, LanguageCount> Translations;
};

// clang-format off
// In the order of Languages. A right-to-left text that starts with a name or a number
// starts with a right-to-left mark, or the line would run left to right.
const TText Texts[] = {
    {"Vorlex demo",
     {"Vorlex-Demo", "Demostración de Vorlex", "Demo di Vorlex", "Vorlex 演示", "Ukázka Vorlex",
      "Demonstração do Vorlex", "Vorlex tanıtımı", "Vorlex デモ", "Демонстрация Vorlex", "Vorlex-demo",
      "Démo Vorlex", "Демонстрация на Vorlex", "Επίδειξη του Vorlex", "نمایش Vorlex", "Demo Vorlex"}},
    {"The SQL text has an error: the diagram shows the last query that parsed.",
     {"Der SQL-Text enthält einen Fehler: Das Diagramm zeigt die letzte fehlerfreie Abfrage.",
      "El texto SQL tiene un error: el diagrama muestra la última consulta analizada sin errores.",
      "Il testo SQL contiene un errore: il diagramma mostra l'ultima query analizzata correttamente.",
      "SQL 文本有错误：图中显示的是最后一次成功解析的查询。",
      "Text SQL obsahuje chybu: diagram ukazuje poslední dotaz, který šel zpracovat.",
      "O texto SQL tem um erro: o diagrama mostra a última consulta analisada com sucesso.",
      "SQL metninde bir hata var: diyagram, son başarıyla çözümlenen sorguyu gösteriyor.",
      "SQL テキストにエラーがあります。図には最後に解析できたクエリが表示されています。",
      "В тексте SQL ошибка: на диаграмме показан последний успешно разобранный запрос.",
      "SQL-texten innehåller ett fel: diagrammet visar den senaste frågan som kunde tolkas.",
      "Le texte SQL contient une erreur : le diagramme montre la dernière requête analysée avec succès.",
      "SQL текстът съдържа грешка: диаграмата показва последната успешно разпозната заявка.",
      "Το κείμενο SQL έχει σφάλμα: το διάγραμμα δείχνει το τελευταίο ερώτημα που αναλύθηκε επιτυχώς.",
      "متن SQL خطا دارد: نمودار آخرین پرس‌وجویی را نشان می‌دهد که با موفقیت تجزیه شد.",
      "Tekst SQL zawiera błąd: diagram pokazuje ostatnie zapytanie, które udało się przeanalizować."}},
    {"Not connected",
     {"Nicht verbunden", "Sin conexión", "Non connesso", "未连接", "Nepřipojeno", "Não conectado",
      "Bağlı değil", "未接続", "Нет подключения", "Inte ansluten", "Non connecté", "Няма връзка",
      "Χωρίς σύνδεση", "متصل نیست", "Brak połączenia"}},
    {"Query",
     {"Abfrage", "Consulta", "Query", "查询", "Dotaz", "Consulta", "Sorgu", "クエリ", "Запрос", "Fråga",
      "Requête", "Заявка", "Ερώτημα", "پرس‌وجو", "Zapytanie"}},
    {"Dialect:",
     {"Dialekt:", "Dialecto:", "Dialetto:", "方言：", "Dialekt:", "Dialeto:", "Lehçe:", "方言:", "Диалект:",
      "Dialekt:", "Dialecte :", "Диалект:", "Διάλεκτος:", "گویش:", "Dialekt:"}},
    {"Connect...",
     {"Verbinden...", "Conectar...", "Connetti...", "连接...", "Připojit...", "Conectar...", "Bağlan...",
      "接続...", "Подключить...", "Anslut...", "Se connecter...", "Свързване...", "Σύνδεση...", "اتصال...",
      "Połącz..."}},
    {"Apply SQL",
     {"SQL übernehmen", "Aplicar SQL", "Applica SQL", "应用 SQL", "Použít SQL", "Aplicar SQL", "SQL'i uygula",
      "SQL を適用", "Применить SQL", "Tillämpa SQL", "Appliquer le SQL", "Приложи SQL", "Εφαρμογή SQL",
      "اعمال SQL", "Zastosuj SQL"}},
    {"Load the text into the designer (Ctrl+Return)",
     {"Den Text in den Designer laden (Strg+Eingabe)", "Cargar el texto en el diseñador (Ctrl+Intro)",
      "Carica il testo nel designer (Ctrl+Invio)", "将文本载入设计器 (Ctrl+Enter)",
      "Načíst text do návrháře (Ctrl+Enter)", "Carregar o texto no designer (Ctrl+Enter)",
      "Metni tasarımcıya yükle (Ctrl+Enter)", "テキストをデザイナーに読み込む (Ctrl+Enter)",
      "Загрузить текст в конструктор (Ctrl+Enter)", "Läs in texten i designern (Ctrl+Retur)",
      "Charger le texte dans le concepteur (Ctrl+Entrée)", "Зареди текста в дизайнера (Ctrl+Enter)",
      "Φόρτωση του κειμένου στον σχεδιαστή (Ctrl+Enter)", "بارگذاری متن در طراح (Ctrl+Enter)",
      "Wczytaj tekst do projektanta (Ctrl+Enter)"}},
    {"Run",
     {"Ausführen", "Ejecutar", "Esegui", "运行", "Spustit", "Executar", "Çalıştır", "実行", "Выполнить", "Kör",
      "Exécuter", "Изпълни", "Εκτέλεση", "اجرا", "Uruchom"}},
    {"Run the designer's query on the connected database (F5)",
     {"Die Abfrage des Designers auf der verbundenen Datenbank ausführen (F5)",
      "Ejecutar la consulta del diseñador en la base de datos conectada (F5)",
      "Esegui la query del designer sul database connesso (F5)", "在已连接的数据库上运行设计器中的查询 (F5)",
      "Spustit dotaz z návrháře na připojené databázi (F5)",
      "Executar a consulta do designer no banco de dados conectado (F5)",
      "Tasarımcıdaki sorguyu bağlı veritabanında çalıştır (F5)",
      "デザイナーのクエリを接続中のデータベースで実行 (F5)",
      "Выполнить запрос конструктора в подключённой базе данных (F5)",
      "Kör designerns fråga i den anslutna databasen (F5)",
      "Exécuter la requête du concepteur sur la base de données connectée (F5)",
      "Изпълни заявката от дизайнера в свързаната база данни (F5)",
      "Εκτέλεση του ερωτήματος του σχεδιαστή στη συνδεδεμένη βάση δεδομένων (F5)",
      "اجرای پرس‌وجوی طراح روی پایگاه داده متصل (F5)",
      "Uruchom zapytanie projektanta w połączonej bazie danych (F5)"}},
    {"Cancel",
     {"Abbrechen", "Cancelar", "Annulla", "取消", "Zrušit", "Cancelar", "İptal", "キャンセル", "Отмена", "Avbryt",
      "Annuler", "Отказ", "Ακύρωση", "لغو", "Anuluj"}},
    {"Stop the running query",
     {"Die laufende Abfrage anhalten", "Detener la consulta en ejecución", "Interrompi la query in esecuzione",
      "停止正在运行的查询", "Zastavit běžící dotaz", "Interromper a consulta em execução",
      "Çalışan sorguyu durdur", "実行中のクエリを停止", "Остановить выполняющийся запрос",
      "Stoppa den pågående frågan", "Arrêter la requête en cours", "Спри изпълняваната заявка",
      "Διακοπή του ερωτήματος που εκτελείται", "توقف پرس‌وجوی در حال اجرا", "Zatrzymaj wykonywane zapytanie"}},
    {"Cannot connect to %1: %2",
     {"Keine Verbindung zu %1 möglich: %2", "No se puede conectar a %1: %2", "Impossibile connettersi a %1: %2",
      "无法连接到 %1：%2", "Nelze se připojit k %1: %2", "Não é possível conectar a %1: %2",
      "%1 bağlantısı kurulamıyor: %2", "%1 に接続できません: %2", "Не удаётся подключиться к %1: %2",
      "Kan inte ansluta till %1: %2", "Impossible de se connecter à %1 : %2",
      "Не може да се осъществи връзка с %1: %2", "Δεν είναι δυνατή η σύνδεση με %1: %2",
      "اتصال به %1 ممکن نیست: %2", "Nie można połączyć się z %1: %2"}},
    {"Connected: %1",
     {"Verbunden: %1", "Conectado: %1", "Connesso: %1", "已连接：%1", "Připojeno: %1", "Conectado: %1",
      "Bağlandı: %1", "接続済み: %1", "Подключено: %1", "Ansluten: %1", "Connecté : %1", "Свързан: %1",
      "Συνδέθηκε: %1", "متصل: %1", "Połączono: %1"}},
    {"Cannot connect: %1",
     {"Keine Verbindung möglich: %1", "No se puede conectar: %1", "Impossibile connettersi: %1", "无法连接：%1",
      "Nelze se připojit: %1", "Não é possível conectar: %1", "Bağlanılamıyor: %1", "接続できません: %1",
      "Не удаётся подключиться: %1", "Kan inte ansluta: %1", "Connexion impossible : %1",
      "Не може да се осъществи връзка: %1", "Δεν είναι δυνατή η σύνδεση: %1", "اتصال ممکن نیست: %1",
      "Nie można połączyć: %1"}},
    {"Cannot load the metadata: %1",
     {"Die Metadaten können nicht geladen werden: %1", "No se pueden cargar los metadatos: %1",
      "Impossibile caricare i metadati: %1", "无法加载元数据：%1", "Nelze načíst metadata: %1",
      "Não é possível carregar os metadados: %1", "Üst veriler yüklenemiyor: %1", "メタデータを読み込めません: %1",
      "Не удаётся загрузить метаданные: %1", "Kan inte läsa in metadata: %1",
      "Impossible de charger les métadonnées : %1", "Метаданните не могат да бъдат заредени: %1",
      "Δεν είναι δυνατή η φόρτωση των μεταδεδομένων: %1", "بارگذاری فراداده ممکن نیست: %1",
      "Nie można wczytać metadanych: %1"}},
    {"Line %1, column %2: %3",
     {"Zeile %1, Spalte %2: %3", "Línea %1, columna %2: %3", "Riga %1, colonna %2: %3", "第 %1 行，第 %2 列：%3",
      "Řádek %1, sloupec %2: %3", "Linha %1, coluna %2: %3", "Satır %1, sütun %2: %3", "%1 行 %2 列: %3",
      "Строка %1, столбец %2: %3", "Rad %1, kolumn %2: %3", "Ligne %1, colonne %2 : %3",
      "Ред %1, колона %2: %3", "Γραμμή %1, στήλη %2: %3", "سطر %1، ستون %2: %3", "Wiersz %1, kolumna %2: %3"}},
    {"A query is running; cancel it first.",
     {"Eine Abfrage läuft; brechen Sie sie zuerst ab.", "Hay una consulta en ejecución; cancélela primero.",
      "Una query è in esecuzione; annullarla prima.", "有查询正在运行，请先取消它。",
      "Dotaz právě běží; nejprve jej zrušte.", "Uma consulta está em execução; cancele-a primeiro.",
      "Bir sorgu çalışıyor; önce onu iptal edin.", "クエリの実行中です。先にキャンセルしてください。",
      "Запрос уже выполняется; сначала отмените его.", "En fråga körs; avbryt den först.",
      "Une requête est en cours ; annulez-la d'abord.", "Изпълнява се заявка; първо я откажете.",
      "Εκτελείται ήδη ερώτημα· ακυρώστε το πρώτα.", "یک پرس‌وجو در حال اجراست؛ ابتدا آن را لغو کنید.",
      "Trwa wykonywanie zapytania; najpierw je anuluj."}},
    {"Not connected.",
     {"Nicht verbunden.", "Sin conexión.", "Non connesso.", "未连接。", "Nepřipojeno.", "Não conectado.",
      "Bağlı değil.", "接続されていません。", "Нет подключения.", "Inte ansluten.", "Non connecté.",
      "Няма връзка.", "Χωρίς σύνδεση.", "متصل نیست.", "Brak połączenia."}},
    {"The query is empty.",
     {"Die Abfrage ist leer.", "La consulta está vacía.", "La query è vuota.", "查询为空。", "Dotaz je prázdný.",
      "A consulta está vazia.", "Sorgu boş.", "クエリが空です。", "Запрос пуст.", "Frågan är tom.",
      "La requête est vide.", "Заявката е празна.", "Το ερώτημα είναι κενό.", "پرس‌وجو خالی است.",
      "Zapytanie jest puste."}},
    {"The first %1 rows; the rest is not fetched.",
     {"Die ersten %1 Zeilen; der Rest wird nicht abgerufen.", "Las primeras %1 filas; el resto no se recupera.",
      "Le prime %1 righe; le altre non vengono lette.", "前 %1 行；其余的未获取。",
      "Prvních %1 řádků; zbytek se nenačítá.", "As primeiras %1 linhas; o restante não é buscado.",
      "İlk %1 satır; gerisi getirilmedi.", "最初の %1 行。残りは取得していません。",
      "Первые %1 строк; остальные не загружены.", "De första %1 raderna; resten hämtas inte.",
      "Les %1 premières lignes ; le reste n'est pas lu.", "Първите %1 реда; останалите не са извлечени.",
      "Οι πρώτες %1 γραμμές· οι υπόλοιπες δεν ανακτώνται.", "\u200f%1 سطر نخست؛ بقیه خوانده نمی‌شود.",
      "Pierwsze %1 wierszy; reszta nie jest pobierana."}},
    {"%1 row(s).",
     {"%1 Zeile(n).", "%1 fila(s).", "%1 riga/e.", "%1 行。", "Řádků: %1.", "%1 linha(s).", "%1 satır.",
      "%1 行。", "Строк: %1.", "%1 rad(er).", "%1 ligne(s).", "%1 ред(а).", "%1 γραμμή(-ές).", "\u200f%1 سطر.",
      "Wierszy: %1."}},
    {"Cancelled.",
     {"Abgebrochen.", "Cancelada.", "Annullata.", "已取消。", "Zrušeno.", "Cancelada.", "İptal edildi.",
      "キャンセルしました。", "Отменено.", "Avbruten.", "Annulée.", "Отказано.", "Ακυρώθηκε.", "لغو شد.",
      "Anulowano."}},
    {"Running...",
     {"Wird ausgeführt...", "Ejecutando...", "In esecuzione...", "正在运行...", "Probíhá...", "Executando...",
      "Çalışıyor...", "実行中...", "Выполняется...", "Körs...", "Exécution...", "Изпълнява се...",
      "Εκτελείται...", "در حال اجرا...", "Wykonywanie..."}},
    {"Cancelling...",
     {"Wird abgebrochen...", "Cancelando...", "Annullamento...", "正在取消...", "Ruší se...", "Cancelando...",
      "İptal ediliyor...", "キャンセル中...", "Отмена...", "Avbryter...", "Annulation...", "Отказване...",
      "Ακύρωση...", "در حال لغو...", "Anulowanie..."}},
    {"These rows are from an earlier query: Run shows those of the current one.",
     {"Diese Zeilen stammen von einer früheren Abfrage: Ausführen zeigt die der aktuellen.",
      "Estas filas son de una consulta anterior: Ejecutar muestra las de la actual.",
      "Queste righe provengono da una query precedente: Esegui mostra quelle della query attuale.",
      "这些行来自之前的查询：点击“运行”显示当前查询的结果。",
      "Tyto řádky patří k dřívějšímu dotazu: Spustit ukáže řádky aktuálního.",
      "Estas linhas são de uma consulta anterior: Executar mostra as da atual.",
      "Bu satırlar önceki bir sorguya ait: Çalıştır, geçerli sorgununkileri gösterir.",
      "これらの行は以前のクエリの結果です。「実行」で現在のクエリの結果を表示します。",
      "Эти строки относятся к прежнему запросу: «Выполнить» покажет строки текущего.",
      "Raderna kommer från en tidigare fråga: Kör visar den aktuellas.",
      "Ces lignes viennent d'une requête précédente : Exécuter affiche celles de la requête actuelle.",
      "Тези редове са от предишна заявка: „Изпълни“ показва тези на текущата.",
      "Αυτές οι γραμμές είναι από προηγούμενο ερώτημα: η Εκτέλεση δείχνει εκείνες του τρέχοντος.",
      "این سطرها مربوط به پرس‌وجوی قبلی است: «اجرا» سطرهای پرس‌وجوی فعلی را نشان می‌دهد.",
      "Te wiersze pochodzą z wcześniejszego zapytania: Uruchom pokaże wiersze bieżącego."}},
    {"the outer join of %1 and %2 becomes an inner join",
     {"der äußere Join von %1 und %2 wird zu einem inneren Join",
      "la combinación externa de %1 y %2 pasa a ser una combinación interna",
      "il join esterno tra %1 e %2 diventa un join interno", "%1 与 %2 的外连接变为内连接",
      "vnější spojení %1 a %2 se změní na vnitřní", "a junção externa de %1 e %2 torna-se uma junção interna",
      "%1 ile %2 arasındaki dış birleştirme iç birleştirmeye dönüşür", "%1 と %2 の外部結合が内部結合になります",
      "внешнее соединение %1 и %2 становится внутренним",
      "den yttre kopplingen mellan %1 och %2 blir en inre koppling",
      "la jointure externe entre %1 et %2 devient une jointure interne",
      "външното съединение на %1 и %2 става вътрешно", "η εξωτερική σύζευξη των %1 και %2 γίνεται εσωτερική",
      "پیوند بیرونی %1 و %2 به پیوند درونی تبدیل می‌شود",
      "złączenie zewnętrzne %1 i %2 staje się złączeniem wewnętrznym"}},
    {"the tables and their joins read back differently",
     {"die Tabellen und ihre Joins werden anders zurückgelesen", "las tablas y sus combinaciones se leen de otra manera",
      "le tabelle e i loro join vengono riletti in modo diverso", "表及其连接读回后不同",
      "tabulky a jejich spojení se načtou jinak", "as tabelas e suas junções são lidas de outra forma",
      "tablolar ve birleştirmeleri farklı okunur", "テーブルと結合が異なる形で読み戻されます",
      "таблицы и их соединения читаются иначе", "tabellerna och deras kopplingar läses tillbaka annorlunda",
      "les tables et leurs jointures se relisent autrement", "таблиците и техните съединения се прочитат различно",
      "οι πίνακες και οι συζεύξεις τους διαβάζονται διαφορετικά", "جدول‌ها و پیوندهایشان به شکل دیگری خوانده می‌شوند",
      "tabele i ich złączenia odczytują się inaczej"}},
    {"%1 cannot express what the query holds: %2.",
     {"%1 kann nicht ausdrücken, was die Abfrage enthält: %2.", "%1 no puede expresar lo que contiene la consulta: %2.",
      "%1 non può esprimere ciò che la query contiene: %2.", "%1 无法表达查询中的内容：%2。",
      "%1 nedokáže vyjádřit, co dotaz obsahuje: %2.", "%1 não consegue expressar o que a consulta contém: %2.",
      "%1, sorgunun içerdiğini ifade edemez: %2.", "%1 ではこのクエリの内容を表現できません: %2。",
      "%1 не может выразить то, что содержит запрос: %2.", "%1 kan inte uttrycka det frågan innehåller: %2.",
      "%1 ne peut pas exprimer ce que contient la requête : %2.",
      "%1 не може да изрази това, което съдържа заявката: %2.",
      "Η %1 δεν μπορεί να εκφράσει ό,τι περιέχει το ερώτημα: %2.",
      "\u200f%1 نمی‌تواند آنچه را پرس‌وجو دارد بیان کند: %2.",
      "%1 nie potrafi wyrazić tego, co zawiera zapytanie: %2."}},
    {"Switch to %1 anyway? The diagram keeps the current query until the SQL text is one that %1 reads.",
     {"Trotzdem zu %1 wechseln? Das Diagramm behält die aktuelle Abfrage, bis der SQL-Text in %1 gelesen werden kann.",
      "¿Cambiar a %1 de todos modos? El diagrama conserva la consulta actual hasta que %1 pueda leer el texto SQL.",
      "Passare comunque a %1? Il diagramma mantiene la query attuale finché %1 non riesce a leggere il testo SQL.",
      "仍要切换到 %1 吗？在 %1 能读取 SQL 文本之前，图中保留当前查询。",
      "Přesto přepnout na %1? Diagram si ponechá aktuální dotaz, dokud %1 nedokáže text SQL přečíst.",
      "Mudar para %1 mesmo assim? O diagrama mantém a consulta atual até que %1 consiga ler o texto SQL.",
      "Yine de %1 lehçesine geçilsin mi? Diyagram, SQL metni %1 tarafından okunabilene kadar geçerli sorguyu korur.",
      "それでも %1 に切り替えますか？ %1 で SQL テキストを読めるようになるまで、図には現在のクエリが残ります。",
      "Всё равно переключиться на %1? Диаграмма сохранит текущий запрос, пока текст SQL не станет читаемым в %1.",
      "Byta till %1 ändå? Diagrammet behåller den aktuella frågan tills %1 kan läsa SQL-texten.",
      "Passer quand même à %1 ? Le diagramme garde la requête actuelle jusqu'à ce que %1 puisse lire le texte SQL.",
      "Да се превключи ли въпреки това към %1? Диаграмата запазва текущата заявка, докато %1 не може да прочете SQL текста.",
      "Αλλαγή σε %1 παρ' όλα αυτά; Το διάγραμμα κρατά το τρέχον ερώτημα μέχρι η %1 να μπορεί να διαβάσει το κείμενο SQL.",
      "با این حال به %1 تغییر داده شود؟ نمودار پرس‌وجوی فعلی را نگه می‌دارد تا زمانی که %1 بتواند متن SQL را بخواند.",
      "Mimo to przełączyć na %1? Diagram zachowa bieżące zapytanie, dopóki %1 nie odczyta tekstu SQL."}},
    {"Switch to %1",
     {"Zu %1 wechseln", "Cambiar a %1", "Passa a %1", "切换到 %1", "Přepnout na %1", "Mudar para %1",
      "%1 lehçesine geç", "%1 に切り替える", "Переключиться на %1", "Byt till %1", "Passer à %1",
      "Превключи към %1", "Αλλαγή σε %1", "تغییر به %1", "Przełącz na %1"}},
    {"Stay with %1",
     {"Bei %1 bleiben", "Seguir con %1", "Resta su %1", "保持 %1", "Zůstat u %1", "Continuar com %1",
      "%1 ile kal", "%1 のままにする", "Остаться на %1", "Stanna kvar i %1", "Rester sur %1", "Остани на %1",
      "Παραμονή σε %1", "ماندن در %1", "Pozostań przy %1"}},
    {"The SQL text holds changes that are not in the diagram. Replace it with the diagram's query? Undo in the "
     "SQL pane brings the text back.",
     {"Der SQL-Text enthält Änderungen, die nicht im Diagramm sind. Durch die Abfrage des Diagramms ersetzen? "
      "Rückgängig im SQL-Bereich holt den Text zurück.",
      "El texto SQL tiene cambios que no están en el diagrama. ¿Reemplazarlo por la consulta del diagrama? "
      "Deshacer en el panel SQL recupera el texto.",
      "Il testo SQL contiene modifiche che non sono nel diagramma. Sostituirlo con la query del diagramma? "
      "Annulla nel riquadro SQL ripristina il testo.",
      "SQL 文本包含图中没有的更改。要用图中的查询替换它吗？在 SQL 窗格中撤消可恢复该文本。",
      "Text SQL obsahuje změny, které v diagramu nejsou. Nahradit jej dotazem z diagramu? Zpět v podokně SQL "
      "text vrátí.",
      "O texto SQL tem alterações que não estão no diagrama. Substituí-lo pela consulta do diagrama? Desfazer "
      "no painel SQL traz o texto de volta.",
      "SQL metninde diyagramda olmayan değişiklikler var. Diyagramdaki sorguyla değiştirilsin mi? SQL "
      "bölmesinde Geri Al, metni geri getirir.",
      "SQL テキストには図にない変更があります。図のクエリで置き換えますか？ SQL ペインで元に戻すとテキストが戻ります。",
      "В тексте SQL есть изменения, которых нет на диаграмме. Заменить его запросом диаграммы? Отмена в "
      "панели SQL вернёт текст.",
      "SQL-texten har ändringar som inte finns i diagrammet. Ersätta den med diagrammets fråga? Ångra i "
      "SQL-rutan tar tillbaka texten.",
      "Le texte SQL contient des modifications absentes du diagramme. Le remplacer par la requête du "
      "diagramme ? Annuler dans le volet SQL rétablit le texte.",
      "SQL текстът съдържа промени, които ги няма в диаграмата. Да се замени ли със заявката от диаграмата? "
      "Отмяна в SQL панела връща текста.",
      "Το κείμενο SQL έχει αλλαγές που δεν υπάρχουν στο διάγραμμα. Αντικατάσταση με το ερώτημα του "
      "διαγράμματος; Η Αναίρεση στο παράθυρο SQL επαναφέρει το κείμενο.",
      "متن SQL تغییراتی دارد که در نمودار نیست. با پرس‌وجوی نمودار جایگزین شود؟ واگرد در بخش SQL متن را "
      "بازمی‌گرداند.",
      "Tekst SQL zawiera zmiany, których nie ma na diagramie. Zastąpić go zapytaniem z diagramu? Cofnij w "
      "panelu SQL przywróci tekst."}},
    {"Replace the text",
     {"Text ersetzen", "Reemplazar el texto", "Sostituisci il testo", "替换文本", "Nahradit text",
      "Substituir o texto", "Metni değiştir", "テキストを置き換える", "Заменить текст", "Ersätt texten",
      "Remplacer le texte", "Замени текста", "Αντικατάσταση κειμένου", "جایگزینی متن", "Zastąp tekst"}},
    {"Keep the text",
     {"Text behalten", "Conservar el texto", "Mantieni il testo", "保留文本", "Ponechat text", "Manter o texto",
      "Metni koru", "テキストを残す", "Оставить текст", "Behåll texten", "Garder le texte", "Запази текста",
      "Διατήρηση κειμένου", "نگه‌داشتن متن", "Zachowaj tekst"}},
};
// clang-format on

// The index in Languages of the current language, -1 for English or a language the demo
// has no texts for.
int CurrentLanguage()
{
  // Asked anew on each call and not cached, so a change of language takes effect with the next
  // DemoText. Strings handed out earlier are plain copies and stay in the old language; a window
  // that is already open has to fetch its texts again and set them.
  const TvxRDLanguageSourceBase* language = vxRDLanguageManager()->CurrentLanguage();
  // No current language counts as English. The test has to come before LanguageName, which is
  // called through this pointer.
  if (!language)
    return -1;
  const QString name = language->LanguageName();
  // Both spellings of a row are tried before the next row, and the first match wins. For
  // "portuguese_brazil" the rows 0 to 4 fail, row 5 fails on "Portuguese(Brazil)" and then matches
  // on "PORTUGUESE_BRAZIL", so the result is 5. The whole name has to match: a plain "Portuguese"
  // equals neither spelling and finds nothing. The cast back to int is needed because the result
  // shares its type with the -1 for no match.
  for (size_t i = 0; i < LanguageCount; ++i)
    if (name.compare(QLatin1String(Languages[i].Name), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String(Languages[i].File), Qt::CaseInsensitive) == 0)
      return int(i);
  // English ends up here too, as it has no row in Languages: its texts are the keys themselves. A
  // language known to the manager but not to the demo takes the same way, so both show English and
  // the caller cannot tell them apart.
  return -1;
}

} // namespace

// Takes the English text as UTF-8 and returns it in the current language, with any %1 still in
// place for the caller to fill. The order matters: the arguments have to be put in after this
// call, since a text that already holds a value, such as "42 row(s).", matches no row and stays
// English. With Polish current, DemoText("Run") gets 14 from CurrentLanguage, finds the row "Run"
// and returns its string 14, "Uruchom". An English text without a row comes back unchanged.
QString DemoText(const char* english)
{
  // Built on the first call, whatever the language then is, and kept until the program ends; C++
  // runs the initialization of a local static just once, even if several threads arrive together.
  // The key is a QString and not the char pointer, because equal literals in different source
  // files may have different addresses and a lookup by pointer would miss them.
  static const QHash<QString, const TText*> byEnglish = [] {
    QHash<QString, const TText*> table;
    // The reference is essential: with a copy as the loop variable, &text would point to a local
    // that is gone after each pass. As it is, it points into Texts, which outlives the hash
    // entries. Should two rows have the same English text, insert replaces the earlier one, so the
    // later row would be used.
    for (const TText& text : Texts)
      table.insert(QString::fromUtf8(text.English), &text);
    return table;
  }();
  // Converted once for two purposes: it is the key for the lookup and the result in both cases
  // where there is no translation. The conversion has to be the same as the one used when the hash
  // was filled, or a text with characters outside ASCII would not find its row.
  const QString key = QString::fromUtf8(english);
  const int language = CurrentLanguage();
  // Has to stand before the array access, as -1 cast to size_t becomes a huge index. From here on
  // the language lies between 0 and LanguageCount - 1.
  if (language < 0)
    return key;
  // For a missing key, value returns a default-constructed pointer, which is null, and adds
  // nothing to the hash. The table is const, so it is only read after it was built.
  const TText* text = byEnglish.value(key);
  // A missing row gives English, but a row that lacks a string at this index does not: only the
  // row pointer is tested, not the string's. Each row of Texts therefore needs a string for every
  // language; where there is no translation yet, the English text can be repeated in its place.
  // fromUtf8 expects the literals to be compiled as UTF-8, without which the non-Latin texts would
  // come out garbled.
  return text ? QString::fromUtf8(text->Translations[size_t(language)]) : key;
}

} // namespace vx
