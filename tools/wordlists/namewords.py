"""Words installers name group addresses with, per language: rooms, functions
and their abbreviations, as they stand in ETS exports. Written by hand (no
Debian package lists a house's rooms); makecorpus.py --names builds names from
them and from the words of the language's running text.

    namewords.VOCABULARY["fr"].rooms      # ("séjour", "salon", ..., "salle à manger", ...)
    namewords.VOCABULARY["fr"].functions  # ("éclairage", "lumière", "volet", ...)
    namewords.VOCABULARY["fr"].short      # ("Ch.", "SdB", "Ecl.", ...): abbreviations
    namewords.ENGLISH_NAMES.rooms         # ("living room", "kitchen", ...): English names' words
    namewords.CHINESE["GB18030"]          # rooms, functions, English names with the code page's signs

Entries are small letters where the language writes them so (German nouns
keep their capital); an entry may hold several words. Romanian is written with
the comma below; whoever writes it in windows-1250 turns it to the cedilla.
"""

import collections

Vocabulary = collections.namedtuple("Vocabulary", "rooms functions short")


def _v(rooms, functions, short):
    return Vocabulary(tuple(rooms.split("|")), tuple(functions.split("|")), tuple(short.split("|")))


VOCABULARY = {
    "pl": _v("salon|kuchnia|sypialnia|łazienka|przedpokój|korytarz|gabinet|garaż|ogród|taras|piwnica|jadalnia|"
             "pokój dziecięcy|pokój gościnny|strych|schody|pralnia|spiżarnia|kotłownia|hol|wiatrołap|balkon|"
             "pokój dzienny|poddasze",
             "światło|oświetlenie|roleta|rolety|żaluzje|ogrzewanie|temperatura|gniazdo|scena|ściemniacz|"
             "wentylator|zawór|czujnik ruchu|okno|drzwi|brama|alarm|stan|wilgotność|ogrzewanie podłogowe|"
             "klimatyzacja|temperatura zewnętrzna|kinkiet|lampa|włącz|wyłącz|góra|dół|zadana",
             "Sal.|Kuch.|Łaz.|Syp.|Ośw.|Temp.|Gn.|Pok.|Kor.|Wył.|Wł."),
    "cs": _v("obývací pokoj|kuchyň|ložnice|koupelna|předsíň|chodba|pracovna|garáž|zahrada|terasa|sklep|jídelna|"
             "dětský pokoj|pokoj pro hosty|podkroví|schodiště|prádelna|spíž|kotelna|šatna|technická místnost|"
             "balkon|obývák|zádveří",
             "světlo|osvětlení|žaluzie|roleta|topení|teplota|zásuvka|scéna|stmívač|ventilátor|ventil|čidlo|"
             "čidlo vlhkosti|čidlo pohybu|okno|dveře|brána|alarm|stav|vlhkost|podlahové topení|klimatizace|"
             "venkovní teplota|lampa|zapnout|vypnout|nahoru|dolů|požadovaná teplota",
             "Obýv.|Kuch.|Lož.|Koup.|Osv.|Tepl.|Zás.|Pok.|Chod.|Stm.|Žal."),
    "sk": _v("obývačka|kuchyňa|spálňa|kúpeľňa|predsieň|chodba|pracovňa|garáž|záhrada|terasa|pivnica|jedáleň|"
             "detská izba|hosťovská izba|podkrovie|schodisko|práčovňa|špajza|kotolňa|šatník|balkón|"
             "obývacia izba|zádverie",
             "svetlo|osvetlenie|žalúzie|roleta|kúrenie|teplota|zásuvka|scéna|stmievač|ventilátor|ventil|snímač|"
             "snímač vlhkosti|pohybový senzor|okno|dvere|brána|alarm|stav|vlhkosť|podlahové kúrenie|"
             "klimatizácia|vonkajšia teplota|lampa|zapnúť|vypnúť|hore|dole|požadovaná teplota",
             "Kúp.|Obýv.|Spál.|Kuch.|Osv.|Tepl.|Chod.|Zás.|Stm.|Žal."),
    "hu": _v("nappali|konyha|hálószoba|fürdőszoba|előszoba|folyosó|dolgozószoba|garázs|kert|terasz|pince|étkező|"
             "gyerekszoba|vendégszoba|padlás|lépcsőház|mosókonyha|kamra|kazánház|gardrób|erkély|tetőtér|"
             "szélfogó",
             "világítás|lámpa|redőny|árnyékoló|fűtés|hőmérséklet|konnektor|jelenet|fényerőszabályzó|ventilátor|"
             "szelep|érzékelő|mozgásérzékelő|ablak|ajtó|kapu|riasztó|állapot|páratartalom|padlófűtés|klíma|"
             "külső hőmérséklet|be|ki|fel|le|alapjel",
             "Sz.|Fsz.|Em.|Hőm.|Vil.|Nap.|Fürd.|Háló|Red.|Konyha vil."),
    "hr": _v("dnevni boravak|kuhinja|spavaća soba|kupaonica|predsoblje|hodnik|radna soba|garaža|vrt|terasa|"
             "podrum|blagovaonica|dječja soba|soba za goste|potkrovlje|stubište|praonica|ostava|kotlovnica|"
             "garderoba|balkon|dnevna soba",
             "svjetlo|rasvjeta|rolete|žaluzine|grijanje|temperatura|utičnica|scena|prigušivač|ventilator|ventil|"
             "senzor|senzor pokreta|prozor|vrata|alarm|stanje|vlaga|podno grijanje|klima|vanjska temperatura|"
             "lampa|uključi|isključi|gore|dolje|zadana temperatura",
             "Dn. boravak|Kup.|Spav.|Kuh.|Rasvj.|Temp.|Hodn.|Uklj.|Isklj."),
    "sl": _v("dnevna soba|kuhinja|spalnica|kopalnica|predsoba|hodnik|delovna soba|garaža|vrt|terasa|klet|"
             "jedilnica|otroška soba|soba za goste|podstrešje|stopnišče|pralnica|shramba|kotlovnica|garderoba|"
             "balkon|dnevni prostor",
             "luč|razsvetljava|žaluzije|rolete|ogrevanje|temperatura|vtičnica|scena|zatemnilnik|ventilator|"
             "ventil|senzor|senzor gibanja|okno|vrata|alarm|stanje|vlaga|talno ogrevanje|klima|"
             "zunanja temperatura|svetilka|vklop|izklop|gor|dol|želena temperatura",
             "Dn. soba|Kop.|Spal.|Kuh.|Razsv.|Temp.|Otr. soba|Vkl.|Izkl."),
    "ro": _v("sufragerie|bucătărie|dormitor|baie|hol|coridor|birou|garaj|grădină|terasă|pivniță|cameră copii|"
             "cameră oaspeți|mansardă|scări|spălătorie|cămară|centrală termică|dressing|balcon|living|debara",
             "lumină|iluminat|jaluzele|rulou|încălzire|temperatură|priză|scenă|variator|ventilator|ventil|senzor|"
             "senzor de mișcare|fereastră|ușă|poartă|alarmă|stare|umiditate|încălzire în pardoseală|"
             "aer condiționat|temperatură exterioară|lampă|pornit|oprit|sus|jos|temperatură setată",
             "Dorm.|Buc.|Sufr.|Ilum.|Temp.|Cam.|Dorm. 1|Baie 2"),
    "sq": _v("dhomë ndenjjeje|kuzhinë|dhomë gjumi|banjo|korridor|zyrë|garazh|kopsht|tarracë|bodrum|"
             "dhomë ngrënieje|dhoma e fëmijëve|dhoma e miqve|papafingo|shkallë|lavanderi|depo|ballkon|sallon|"
             "hyrje|nënçati",
             "dritë|drita|ndriçim|grila|perde|ngrohje|temperaturë|prizë|skenë|ventilator|valvul|sensor|"
             "sensor lëvizjeje|dritare|derë|portë|alarm|gjendje|lagështi|ngrohje dyshemeje|kondicioner|"
             "temperatura e jashtme|llambë|ndez|fik|lart|poshtë",
             "Dh. gjumi|Kuzh.|Ndr.|Temp.|Dh. 1|Ngr."),
    "de": _v("Wohnzimmer|Küche|Schlafzimmer|Badezimmer|Bad|Flur|Diele|Büro|Arbeitszimmer|Garage|Garten|Terrasse|"
             "Keller|Esszimmer|Kinderzimmer|Gästezimmer|Dachboden|Treppenhaus|Waschküche|Speisekammer|"
             "Heizungsraum|Ankleide|Balkon|Gäste WC|Wintergarten|Eingang|Galerie|Hauswirtschaftsraum",
             "Licht|Beleuchtung|Jalousie|Rollladen|Heizung|Temperatur|Steckdose|Szene|Dimmer|Lüfter|Ventil|"
             "Präsenzmelder|Bewegungsmelder|Fenster|Tür|Tor|Alarm|Status|Luftfeuchte|Fußbodenheizung|Klima|"
             "Außentemperatur|Deckenlicht|Stehlampe|Ein|Aus|Auf|Ab|Rückmeldung|Sollwert|Wert|Markise|"
             "Helligkeit|Fensterkontakt",
             "EG|OG|UG|DG|Whz.|Schlafz.|Bel.|Jal.|Rückm.|Temp.|Stat.|Kizi|Hzg.|Fbh."),
    "fr": _v("séjour|salon|cuisine|chambre|salle de bain|salle d'eau|entrée|couloir|bureau|garage|jardin|"
             "terrasse|cave|salle à manger|chambre d'enfant|chambre d'amis|grenier|escalier|buanderie|cellier|"
             "chaufferie|dressing|balcon|véranda|chambre à coucher|dégagement|mezzanine|palier|"
             "rez-de-chaussée|étage",
             "éclairage|lumière|volet|volets roulants|store|chauffage|température|prise|scène|variateur|"
             "ventilation|vanne|détecteur|détecteur de présence|fenêtre|porte|portail|alarme|état|humidité|"
             "plancher chauffant|climatisation|température extérieure|lampe|applique|plafonnier|marche|arrêt|"
             "montée|descente|pompe à chaleur|machine à laver|cave à vin|défaut|consigne|spots|centralisation",
             "Ch.|SdB|Ecl.|Séj.|Temp.|Cuis.|Ch. 1|RdC|Ét.|Cde|Vol.|Éclair."),
    "es": _v("salón|cocina|dormitorio|baño|cuarto de baño|recibidor|pasillo|despacho|garaje|jardín|terraza|"
             "sótano|comedor|habitación de invitados|dormitorio principal|buhardilla|escalera|lavadero|"
             "despensa|sala de calderas|vestidor|balcón|entrada|aseo|ático|habitación",
             "luz|iluminación|persiana|toldo|calefacción|temperatura|enchufe|escena|regulador|ventilador|"
             "válvula|sensor|detector de presencia|ventana|puerta|portón|alarma|estado|humedad|suelo radiante|"
             "climatización|temperatura exterior|lámpara|aplique|encendido|apagado|subir|bajar|consigna|"
             "luz de la entrada|luces del jardín",
             "Dorm.|Hab.|Ilum.|Temp.|Pers.|Coc.|Hab. 1|Dorm. ppal.|Calef."),
    "pt": _v("sala|sala de estar|cozinha|quarto|casa de banho|hall|corredor|escritório|garagem|jardim|terraço|"
             "cave|sala de jantar|quarto de hóspedes|suite|sótão|escada|lavandaria|despensa|arrumos|closet|"
             "varanda|entrada|marquise|alpendre",
             "luz|iluminação|estore|estores|aquecimento|temperatura|tomada|cena|regulador|ventilador|válvula|"
             "sensor|sensor de presença|janela|porta|portão|alarme|estado|humidade|piso radiante|"
             "ar condicionado|temperatura exterior|candeeiro|ligar|desligar|subir|descer|luz à entrada|"
             "estore à direita|estore à esquerda|iluminação exterior",
             "Qto.|Ilum.|Temp.|Coz.|WC|Qto. 1|Aquec.|Est."),
    "it": _v("soggiorno|salotto|cucina|camera|camera da letto|bagno|ingresso|corridoio|studio|garage|giardino|"
             "terrazzo|cantina|sala da pranzo|cameretta|camera degli ospiti|soffitta|scala|lavanderia|"
             "dispensa|locale caldaia|cabina armadio|balcone|taverna|mansarda|disimpegno",
             "luce|luci|illuminazione|tapparella|tende|riscaldamento|temperatura|presa|scenario|dimmer|"
             "ventilatore|valvola|sensore|sensore di presenza|finestra|porta|cancello|allarme|stato|umidità|"
             "riscaldamento a pavimento|climatizzazione|temperatura esterna|lampada|applique|acceso|spento|su|"
             "giù|porta è aperta|luce è accesa|tapparelle giù",
             "Cam.|Sogg.|Risc.|Temp.|Tapp.|Illum.|Cam. 1|P.T.|P.1"),
    "ca": _v("menjador|sala d'estar|cuina|habitació|dormitori|bany|rebedor|passadís|despatx|garatge|jardí|"
             "terrassa|soterrani|habitació de convidats|golfes|escala|safareig|rebost|sala de calderes|"
             "vestidor|balcó|entrada|lavabo|porxo",
             "llum|llums|il·luminació|persiana|tendal|calefacció|temperatura|endoll|escena|regulador|ventilador|"
             "vàlvula|sensor|detector de presència|finestra|porta|portal|alarma|estat|humitat|terra radiant|"
             "climatització|temperatura exterior|làmpada|encès|apagat|pujar|baixar|consigna",
             "Hab.|Il·lum.|Temp.|Menj.|Hab. 1|Calef.|Pers."),
    "nl": _v("woonkamer|keuken|slaapkamer|badkamer|hal|gang|kantoor|werkkamer|garage|tuin|terras|kelder|eetkamer|"
             "kinderkamer|logeerkamer|zolder|trap|trappenhuis|wasruimte|bijkeuken|stookruimte|inloopkast|"
             "balkon|serre|entree|toilet|overloop|zithoek",
             "licht|verlichting|jaloezie|rolluik|zonwering|verwarming|temperatuur|stopcontact|scène|dimmer|"
             "ventilator|ventiel|sensor|aanwezigheidsmelder|bewegingsmelder|raam|deur|poort|alarm|status|"
             "luchtvochtigheid|vloerverwarming|airco|buitentemperatuur|lamp|wandlamp|aan|uit|op|neer|"
             "terugmelding|gevelverlichting|privé|één|café",
             "Wk.|Slk.|Bk.|Verl.|Temp.|Slpk. 1|Vl.verw."),
    "da": _v("stue|køkken|soveværelse|badeværelse|bad|entré|gang|kontor|garage|have|terrasse|kælder|spisestue|"
             "børneværelse|gæsteværelse|loft|trappe|bryggers|depot|fyrrum|altan|udestue|toilet|værksted|"
             "alrum|carport",
             "lys|belysning|persienne|rullegardin|markise|varme|temperatur|stikkontakt|scene|lysdæmper|"
             "ventilator|ventil|sensor|bevægelsessensor|vindue|dør|port|alarm|status|luftfugtighed|gulvvarme|"
             "aircondition|udetemperatur|lampe|loftslampe|tænd|sluk|op|ned|spot",
             "Sovevær.|Badev.|Køk.|Temp.|Bel.|Vær. 1|Gulvv."),
    "nb": _v("stue|kjøkken|soverom|bad|baderom|gang|entré|kontor|garasje|hage|terrasse|kjeller|spisestue|"
             "barnerom|gjesterom|loft|trapp|vaskerom|bod|fyrrom|garderobe|balkong|vinterhage|toalett|"
             "hovedsoverom|stue nede|stue oppe",
             "lys|belysning|persienne|rullegardin|markise|varme|temperatur|stikkontakt|scene|dimmer|vifte|"
             "ventil|sensor|bevegelsessensor|vindu|dør|port|alarm|status|luftfuktighet|gulvvarme|varmepumpe|"
             "utetemperatur|lampe|taklampe|på|av|opp|ned|downlights",
             "Sov.|Kjøk.|Temp.|Bel.|Sov. 1|Bad 1. et.|Gulvv."),
    "sv": _v("vardagsrum|kök|sovrum|badrum|hall|korridor|kontor|arbetsrum|garage|trädgård|altan|källare|"
             "matsal|barnrum|gästrum|vind|trappa|tvättstuga|förråd|pannrum|klädkammare|balkong|uterum|toalett|"
             "entré|allrum|groventré",
             "ljus|belysning|persienn|rullgardin|markis|värme|temperatur|uttag|scen|dimmer|fläkt|ventil|givare|"
             "rörelsevakt|närvarogivare|fönster|dörr|port|larm|status|luftfuktighet|golvvärme|värmepump|"
             "utetemperatur|lampa|taklampa|på|av|upp|ner|spotlights",
             "Sovr.|Vardagsr.|Temp.|Bel.|Sovr. 1|Golvv.|Kök 1"),
    "fi": _v("olohuone|keittiö|makuuhuone|kylpyhuone|eteinen|käytävä|työhuone|autotalli|puutarha|terassi|"
             "kellari|ruokailuhuone|lastenhuone|vierashuone|ullakko|portaikko|kodinhoitohuone|varasto|"
             "tekninen tila|vaatehuone|parveke|sauna|pesuhuone|aula|tuulikaappi",
             "valo|valot|valaistus|sälekaihdin|rullaverho|markiisi|lämmitys|lämpötila|pistorasia|tilanne|"
             "himmennin|tuuletin|venttiili|anturi|liiketunnistin|ikkuna|ovi|portti|hälytys|tila|kosteus|"
             "lattialämmitys|ilmalämpöpumppu|ulkolämpötila|lamppu|kattovalo|päälle|pois|ylös|alas|asetusarvo",
             "Mh.|Oh.|Kh.|Lämp.|Valaist.|Mh. 1|Lattialämm.|Khh."),
    "et": _v("elutuba|köök|magamistuba|vannituba|eeskoda|esik|koridor|kabinet|tööruum|garaaž|aed|terrass|kelder|"
             "söögituba|lastetuba|külalistetuba|pööning|trepp|trepikoda|pesuruum|sahver|katlaruum|riietusruum|"
             "garderoob|rõdu|saun|leiliruum|tualett|tehnoruum|panipaik",
             "valgus|valgustus|kardin|kardinad|ruloo|rulood|žalusii|küte|kütmine|temperatuur|pistikupesa|stseen|"
             "hämardi|ventilaator|ventiil|andur|liikumisandur|aken|uks|värav|häire|olek|niiskus|põrandaküte|"
             "kliimaseade|välistemperatuur|lamp|laelamp|sisse|välja|üles|alla|seadeväärtus",
             "Mag.|Elut.|Temp.|Valg.|Mag. 1|Põr.küte|Vannit.|Köök 1"),
    "is": _v("stofa|eldhús|svefnherbergi|baðherbergi|bað|anddyri|gangur|skrifstofa|bílskúr|garður|verönd|"
             "kjallari|borðstofa|barnaherbergi|gestaherbergi|háaloft|stigi|stigagangur|þvottahús|geymsla|"
             "tæknirými|fataherbergi|svalir|sólstofa|salerni|þak|forstofa|hjónaherbergi",
             "ljós|lýsing|gluggatjöld|rúllugardína|hiti|hitastig|innstunga|sena|dimmir|vifta|loki|skynjari|"
             "hreyfiskynjari|gluggi|þakgluggi|hurð|hlið|viðvörun|staða|raki|gólfhiti|varmadæla|útihiti|lampi|"
             "loftljós|kveikt|slökkt|upp|niður|stillt hitastig",
             "Svefnh.|Baðh.|Hitast.|Eldh.|Herb. 1|Gólfh."),
    "tr": _v("salon|oturma odası|mutfak|yatak odası|banyo|antre|koridor|çalışma odası|garaj|bahçe|teras|bodrum|"
             "yemek odası|çocuk odası|misafir odası|çatı katı|merdiven|çamaşır odası|kiler|kazan dairesi|"
             "giyinme odası|balkon|kış bahçesi|giriş|tuvalet|ebeveyn banyosu",
             "ışık|aydınlatma|panjur|jaluzi|perde|ısıtma|sıcaklık|priz|senaryo|dimmer|fan|vana|sensör|"
             "hareket sensörü|pencere|kapı|bahçe kapısı|alarm|durum|nem|yerden ısıtma|klima|dış sıcaklık|"
             "lamba|avize|açık|kapalı|aç|kapat|yukarı|aşağı|ayar sıcaklığı",
             "Ç.ODASI|Ç. Odası|Y.Odası|M.Odası|Sıc.|Aydın.|Y.O. 1|Zemin kat|1.Kat"),
    "ru": _v("гостиная|кухня|спальня|ванная|санузел|прихожая|коридор|кабинет|гараж|сад|терраса|подвал|столовая|"
             "детская|гостевая|мансарда|лестница|прачечная|кладовая|котельная|гардеробная|балкон|веранда|холл|"
             "туалет|кухня-гостиная",
             "свет|освещение|жалюзи|рольставни|шторы|отопление|температура|розетка|сценарий|диммер|вентилятор|"
             "клапан|датчик|датчик движения|окно|дверь|ворота|тревога|статус|состояние|влажность|тёплый пол|"
             "кондиционер|температура на улице|люстра|бра|вкл|выкл|вверх|вниз|подсветка|уставка",
             "Осв.|Гост.|Спал.|Кух.|Темп.|Вкл.|Выкл.|Эт. 1|Т. пол|Дет."),
    "uk": _v("вітальня|кухня|спальня|ванна кімната|санвузол|передпокій|коридор|кабінет|гараж|сад|тераса|підвал|"
             "їдальня|дитяча|гостьова кімната|мансарда|сходи|пральня|комора|котельня|гардероб|балкон|веранда|"
             "хол|туалет",
             "світло|освітлення|жалюзі|ролети|штори|опалення|температура|розетка|сценарій|димер|вентилятор|"
             "клапан|датчик|датчик руху|вікно|двері|ворота|тривога|стан|вологість|тепла підлога|кондиціонер|"
             "зовнішня температура|люстра|бра|увімк|вимк|вгору|вниз|підсвітка|уставка",
             "Осв.|Віт.|Сп.|Кух.|Темп.|Пов. 1|Т. підлога|Дит."),
    "be": _v("гасцёўня|кухня|спальня|ванны пакой|санвузел|пярэдні пакой|калідор|кабінет|гараж|сад|тэраса|падвал|"
             "сталовая|дзіцячы пакой|гасцявы пакой|мансарда|лесвіца|пральня|кладоўка|кацельня|гардэроб|"
             "балкон|веранда|хол|прыбіральня",
             "святло|асвятленне|жалюзі|ралеты|шторы|ацяпленне|тэмпература|разетка|сцэнар|дымер|вентылятар|"
             "клапан|датчык|датчык руху|акно|дзверы|вароты|трывога|стан|вільготнасць|цёплая падлога|"
             "кандыцыянер|вонкавая тэмпература|люстра|бра|укл|выкл|уверх|уніз|падсветка",
             "Асв.|Гасц.|Сп.|Кух.|Тэмп.|Пав. 1|Дзіц."),
    "bg": _v("хол|дневна|кухня|спалня|баня|антре|коридор|кабинет|гараж|градина|тераса|мазе|трапезария|"
             "детска стая|стая за гости|таван|стълбище|пералня|килер|котелно|гардероб|балкон|веранда|тоалетна",
             "осветление|светлина|лампа|щори|ролетни щори|завеси|отопление|температура|контакт|сцена|димер|"
             "вентилатор|клапан|датчик|датчик за движение|прозорец|врата|порта|аларма|състояние|влажност|"
             "подово отопление|климатик|външна температура|полилей|аплик|вкл|изкл|нагоре|надолу",
             "Осв.|Сп.|Дн.|Темп.|Ет. 1|Дет. стая"),
    "sr": _v("дневна соба|кухиња|спаваћа соба|купатило|предсобље|ходник|радна соба|гаража|башта|тераса|подрум|"
             "трпезарија|дечја соба|соба за госте|поткровље|степениште|вешерница|остава|котларница|гардероба|"
             "балкон|веранда|тоалет",
             "светло|осветљење|ролетне|жалузине|завесе|грејање|температура|утичница|сцена|димер|вентилатор|"
             "вентил|сензор|сензор покрета|прозор|врата|капија|аларм|стање|влажност|подно грејање|клима|"
             "спољна температура|лампа|лустер|укључи|искључи|горе|доле",
             "Осв.|Дн. соба|Сп. соба|Куп.|Темп.|Спрат 1"),
    "mk": _v("дневна соба|кујна|спална соба|бања|ходник|работна соба|гаража|градина|тераса|подрум|трпезарија|"
             "детска соба|соба за гости|поткровје|скали|перална|остава|котларница|гардероба|балкон|веранда|"
             "тоалет",
             "светло|осветлување|ролетни|ролетна|завеси|греење|температура|приклучок|сцена|димер|вентилатор|"
             "вентил|сензор|сензор за движење|прозорец|врата|порта|аларм|состојба|влажност|подно греење|клима|"
             "надворешна температура|ламба|лустер|вклучи|исклучи|горе|долу",
             "Осв.|Дн. соба|Сп. соба|Темп.|Кат 1"),
    "el": _v("σαλόνι|καθιστικό|κουζίνα|υπνοδωμάτιο|κρεβατοκάμαρα|μπάνιο|λουτρό|χολ|διάδρομος|γραφείο|γκαράζ|"
             "κήπος|βεράντα|υπόγειο|τραπεζαρία|παιδικό δωμάτιο|ξενώνας|σοφίτα|σκάλα|πλυσταριό|αποθήκη|"
             "λεβητοστάσιο|ντουλάπα|μπαλκόνι|είσοδος|ρετιρέ|ισόγειο",
             "φως|φώτα|φωτισμός|ρολά|ρολό|τέντα|θέρμανση|θερμοκρασία|πρίζα|σενάριο|ντίμερ|ανεμιστήρας|βάνα|"
             "αισθητήρας|αισθητήρας κίνησης|παράθυρο|πόρτα|αυλόπορτα|συναγερμός|κατάσταση|υγρασία|"
             "ενδοδαπέδια θέρμανση|κλιματισμός|εξωτερική θερμοκρασία|λάμπα|πολυέλαιος|απλίκα|ανοιχτό|κλειστό|"
             "πάνω|κάτω|επιθυμητή θερμοκρασία",
             "Υπν.|Υπν. 1|Σαλ.|Κουζ.|Μπ.|Διαδρ.|Θερμ.|Φωτ.|Ορ. 1|Ισόγ."),
}

# English words and Latin brands and abbreviations that names in every
# language hold, Cyrillic and Greek ones too ("Свет LED", "Датчик CO2").
ENGLISH = ("Light", "Dimmer", "Status", "Switch", "Scene", "Blind", "Valve", "Heating", "Value", "Feedback",
           "Alarm", "Setpoint", "Fan", "Spot", "Downlight", "Master", "Central", "All off", "On/Off")
LATIN_MARKS = ("LED", "DALI", "KNX", "RGB", "RGBW", "CO2", "PIR", "HVAC", "TV", "USB", "DMX", "Wi-Fi", "UV",
               "AV", "A1", "B2")

# English names as installers write them where English is the project's
# language (a hotel's, an office's, a villa's on a Chinese PC): rooms,
# functions and their abbreviations, floors. makecorpus.py --english puts
# one Chinese word among them.
ENGLISH_NAMES = _v("living room|kitchen|master bedroom|bedroom|guest room|bathroom|toilet|hall|lobby|corridor|"
                   "stair|staircase|garage|garden|terrace|balcony|basement|study|dining room|laundry|store room|"
                   "office|meeting room|reception|lift lobby|car park|gym|pool|suite|entrance|pantry|roof|"
                   "kids room|walk-in closet|family room|lounge|porch|driveway|plant room",
                   "light|lights|downlight|spot|spotlight|LED strip|pendant|wall light|chandelier|curtain|"
                   "sheer|blind|shutter|AC|aircon|floor heating|fresh air|scene|all on|all off|temperature|"
                   "dimmer|switch|status|socket|fan|feedback|setpoint|on/off|up/down|stop|valve|mode|"
                   "humidity|sensor|PIR|alarm|door|gate|music",
                   "GF|1F|2F|3F|B1|LR|MBR|BR1|BR2|Kit|Bth|WC|Lt|Lts|DL|Crt|Blnd|FCU|AHU|Corr.|Rm 1|Rm 2|"
                   "Rm.|Ext.|Temp.|Sw.|Fb")

# The Chinese code pages: rooms and functions (a name is a room and a
# function run together or apart, with a floor or number), English words,
# and the signs English names from a PC of code page 936 hold. Big5 writes
# traditional characters; its English names stay ASCII.
Chinese = collections.namedtuple("Chinese", "rooms functions floors english signs")

CHINESE = {
    "GB18030": Chinese(
        ("客厅", "主卧", "次卧", "厨房", "餐厅", "书房", "卫生间", "阳台", "走廊", "会议室", "大堂", "前台",
         "办公室", "车库", "花园", "楼梯", "地下室", "茶室", "儿童房", "衣帽间", "影音室", "露台", "门厅"),
        ("灯", "筒灯", "射灯", "灯带", "吊灯", "壁灯", "窗帘", "纱帘", "空调", "地暖", "新风", "场景", "全开",
         "全关", "温度", "调光", "开关", "状态", "插座", "风机"),
        ("一楼", "二楼", "三楼", "1F", "2F", "B1"),
        ("Meeting room", "Lobby", "Office", "Room", "Hall", "Light", "Zone", "Floor", "Area", "Suite",
         "Corridor", "Lamp", "Curtain", "Scene"),
        ("№", "℃", "①", "②", "③", "Ⅱ", "Ⅲ", "×", "—", "·", "±", "※", "→", "°", "＃", "（1）")),
    "Big5": Chinese(
        ("客廳", "主臥", "次臥", "廚房", "餐廳", "書房", "浴室", "陽台", "走廊", "會議室", "大廳", "櫃台",
         "辦公室", "車庫", "花園", "樓梯", "地下室", "頂樓", "兒童房", "更衣室", "視聽室", "露台", "玄關"),
        ("燈", "筒燈", "投射燈", "燈條", "吊燈", "壁燈", "窗簾", "紗簾", "空調", "地暖", "新風", "場景", "全開",
         "全關", "溫度", "調光", "開關", "狀態", "插座", "風機"),
        ("一樓", "二樓", "三樓", "1F", "2F", "B1"),
        ("Meeting room", "Lobby", "Office", "Room", "Hall", "Light", "Zone", "Floor"),
        ()),
}

# Rooms and functions of languages the letter tables lack, in the Windows
# code page their PCs write, each word one that code page can write: the
# Mongolian, Kazakh, Tatar and Kyrgyz words hold none of "ө", "ү", "ә", "ғ",
# "қ", "ң", "ұ", "һ", "җ" (1251 lacks them: Mongolian "унтлагын өрөө" and
# Kazakh "жарық" cannot be written), the Azerbaijani ones no "ə" (1254 lacks
# it). Kurmanji writes "ê", "î", "û", "ç" as 1252 does and "ş" as 1254.
OtherLanguage = collections.namedtuple("OtherLanguage", "name code_page words")

OTHER_LANGUAGES = {
    "mn": OtherLanguage("Mongolian", "windows-1251", _v(
        "гал тогоо|коридор|хонгил|тагт|гараж|цэцэрлэг|орц|зоорь|жорлон|шат|дээвэр|хашаа|оффис",
        "гэрэл|агааржуулалт|халаалт|хаалга|цонх|чийгшил|дохиолол|температур|шалны халаалт|асаах|"
        "унтраах|сэнс|мэдрэгч|байдал|тохиргоо|дээш|доош|агааржуулагч|гадна температур|халуун ус|"
        "цахилгаан|унтраалга",
        "Гэр.|Халаа.|Агаар.|Темп.")),
    "kk": OtherLanguage("Kazakh", "windows-1251", _v(
        "асхана|кіреберіс|кабинет|гараж|балкон|шатыр|холл|бау",
        "шам|шамдар|жылыту|желдету|есік|терезе|дабыл|перде|жылы еден|температура|желдеткіш|жылу|ашу|"
        "жабу|розетка|кондиционер",
        "Жыл.|Желд.|Темп.")),
    "tt": OtherLanguage("Tatar", "windows-1251", _v(
        "бакча|ишегалды|коридор|подвал|гараж|балкон|чарлак|мунча|кабинет",
        "яктырту|ут|ишек|капка|кабызу|ябу|ачу|ачык|ябык|лампа|температура|тавыш|ут кабызу",
        "Якт.|Темп.")),
    "ky": OtherLanguage("Kyrgyz", "windows-1251", _v(
        "ашкана|даараткана|короо|гараж|балкон|чатыр|кабинет",
        "жарык|жылытуу|эшик|терезе|желдеткич|шам|абал|жабуу|ачуу|температура|кондиционер",
        "Жыл.|Темп.")),
    "ku": OtherLanguage("Kurmanji", "windows-1254", _v(
        "odeya razanê|odeya rûniştinê|metbex|serşok|serşokxane|korîdor|baxçe|balkon|garaj|jêrzemîn|"
        "odeya mêvanan|odeya zarokan|têketin|banî|nivîsgeh",
        "ronahî|lampe|germkirin|germahî|derî|pencere|perde|fan|alarm|vekirî|girtî|vêxistin|vemirandin|"
        "şilî|rewş|dîmen",
        "Od.|Ron.|Germ.")),
    "az": OtherLanguage("Azerbaijani", "windows-1254", _v(
        "yataq otağı|qonaq otağı|uşaq otağı|bağ|qaraj|balkon|koridor|çardaq|giriş|ofis|hamam",
        "işıq|işıqlandırma|qızdırma|qapı|havalandırma|açıq|bağlı|söndür|yandır|kondisioner|jalüzi|"
        "ventilyator|temperatur|isti su|soyuq su",
        "Yat.|Qon.|İşıq.")),
    "fo": OtherLanguage("Faroese", "windows-1252", _v(
        "stova|køkur|svøvnkamar|baðirúm|gongd|kjallari|garasja|urtagarður|skrivstova|trappa|loft|"
        "vaskirúm|forstova|barnakamar|gestakamar",
        "ljós|hiti|hitastig|gólvhiti|vindeyga|hurð|gardin|útiljós|tendra|sløkkja|upp|niður|stýring|støða",
        "Svøvnk.|Køk.|Hitast.")),
    "lb": OtherLanguage("Luxembourgish", "windows-1252", _v(
        "Stuff|Kiche|Schlofzëmmer|Buedzëmmer|Gank|Keller|Garage|Gaart|Terrass|Büro|Trap|Späicher|"
        "Kannerzëmmer|Iesszëmmer|Wäschkummer|Entrée|Trëppen",
        "Luucht|Liicht|Heizung|Temperatur|Rollo|Dier|Fënster|Alarm|Ventilatioun|Bewegungsmelder|un|aus|"
        "Buedemheizung|Fiichtegkeet",
        "Schlofz.|Buedz.|Temp.")),
    "ga": OtherLanguage("Irish", "windows-1252", _v(
        "seomra suí|cistin|seomra leapa|seomra folctha|halla|oifig|garáiste|gairdín|íoslach|áiléar|"
        "staighre|seomra bia|seomra níocháin|bealach isteach|leithreas",
        "solas|soilse|soilsiú|téamh|teocht|dallóg|doras|fuinneog|aláram|aerú|lasta|múchta|suas|síos|"
        "téamh faoin urlár|braiteoir|stádas",
        "S. suí|S. leapa|Téamh")),
    "gd": OtherLanguage("Scottish Gaelic", "windows-1252", _v(
        "seòmar-suidhe|cidsin|seòmar-cadail|seòmar-ionnlaid|talla|oifis|gàrradh|staidhre|lobhta|"
        "taigh-beag",
        "solas|teas|teòthachd|doras|uinneag|rabhadh|air|dheth|suas|sìos|cùirtear",
        "S.-cadail|Teòth.")),
}

# Languages no letter table holds, for whole exports of them (makecorpus.py
# --no-table-languages), beside OTHER_LANGUAGES: West Frisian ("û", "ú", "â")
# and Occitan ("è", "ò") in 1252; places (floors among them) and functions.
NO_TABLE_LANGUAGES = {
    "fy": OtherLanguage("West Frisian", "windows-1252", _v(
        "wenkeamer|keuken|sliepkeamer|badkeamer|wurkkeamer|kantoar|gong|souder|kelder|tún|skuorre|"
        "grûnferdjipping|earste ferdjipping",
        "ljocht|bûtenljocht|lampe|rolslûter|ferwaarming|temperatuer|doar|finster|oan/út|op/del",
        "Ljocht|Ferw.|Temp.")),
    "oc": OtherLanguage("Occitan", "windows-1252", _v(
        "cosina|cambra|sala|salon|sala de banh|corredor|burèu|garatge|jardin|cava|escalièr|terrassa|entrada",
        "lum|lutz|calfatge|temperatura|pòrta|fenèstra|contravent|dubèrt|tampat",
        "Cos.|Camb.|Temp.")),
}

# Whole buildings as installers name their group addresses, per language:
# each entry "verbose=terse", the terse form as written in terse exports
# ("EG Kü DL S") and glued ("EGKüLicht"). Floors are the middle groups;
# groups are the main groups of light, blinds, heating and central
# functions, whose functions follow; places are the rooms of buildings
# other than homes (office, meeting room, classroom, hotel room, sales
# area, treatment room, dining room, workshop, warehouse, reception).
# Rooms of homes come from VOCABULARY; a room's terse form is its word cut.
Building = collections.namedtuple("Building", "floors groups light blinds heating central places")


def _pairs(text):
    return tuple(tuple(entry.split("=")) for entry in text.split("|"))


def _b(floors, groups, light, blinds, heating, central, places):
    return Building(_pairs(floors), _pairs(groups), _pairs(light), _pairs(blinds), _pairs(heating),
                    _pairs(central), tuple(places.split("|")))


BUILDINGS = {
    "pl": _b("parter=Par|piętro 1=P1|piętro 2=P2|piwnica=Piw",
             "oświetlenie=Ośw|rolety=Rol|ogrzewanie=Ogrz|centralne=Centr",
             "światło wł/wył=Św|stan światła=Św Stan|ściemnianie=Ściem|wartość jasności=Wart",
             "roleta góra/dół=Rol GD|roleta stop=Rol Stop|pozycja rolety=Rol Poz",
             "temperatura zadana=Zad|temperatura aktualna=Temp|zawór=Zaw",
             "wyłącz wszystko=Wył Wsz|alarm wiatr=Wiatr|scena=Scena",
             "biuro|sala konferencyjna|sala lekcyjna|pokój|sala sprzedaży|gabinet zabiegowy|sala jadalna|"
             "warsztat|magazyn|recepcja"),
    "cs": _b("přízemí=1NP|první patro=2NP|druhé patro=3NP|sklep=1PP",
             "osvětlení=Osv|žaluzie=Žal|topení=Top|centrální=Centr",
             "světlo zap/vyp=Sv|stav světla=Sv Stav|stmívání=Stm|hodnota jasu=Jas",
             "žaluzie nahoru/dolů=Žal ND|žaluzie stop=Žal Stop|poloha žaluzie=Žal Pol",
             "požadovaná teplota=Pož|aktuální teplota=Tepl|ventil=Vent",
             "vše vypnout=Vše Vyp|alarm vítr=Vítr|scéna=Scéna",
             "kancelář|zasedací místnost|učebna|pokoj|prodejna|ordinace|jídelna|dílna|sklad|recepce"),
    "sk": _b("prízemie=1NP|prvé poschodie=2NP|druhé poschodie=3NP|suterén=1PP",
             "osvetlenie=Osv|žalúzie=Žal|kúrenie=Kúr|centrálne=Centr",
             "svetlo zap/vyp=Sv|stav svetla=Sv Stav|stmievanie=Stm|hodnota jasu=Jas",
             "žalúzie hore/dole=Žal HD|žalúzie stop=Žal Stop|poloha žalúzie=Žal Pol",
             "požadovaná teplota=Pož|aktuálna teplota=Tepl|ventil=Vent",
             "všetko vypnúť=Všetko Vyp|alarm vietor=Vietor|scéna=Scéna",
             "kancelária|zasadačka|učebňa|izba|predajňa|ambulancia|jedáleň|dielňa|sklad|recepcia"),
    "hu": _b("földszint=Fsz|első emelet=1.em|második emelet=2.em|pince=Pince",
             "világítás=Vil|redőny=Red|fűtés=Fűt|központi=Közp",
             "világítás be/ki=Vil|világítás állapot=Vil Áll|fényerő szabályzás=Fényerő|fényerő érték=Érték",
             "redőny fel/le=Red FL|redőny stop=Red Stop|redőny pozíció=Red Poz",
             "alapjel=Alapjel|aktuális hőmérséklet=Hőm|szelep=Szelep",
             "minden ki=Minden Ki|szélriasztás=Szél|jelenet=Jelenet",
             "iroda|tárgyaló|tanterem|szoba|eladótér|rendelő|étterem|műhely|raktár|recepció"),
    "hr": _b("prizemlje=Pr|prvi kat=1K|drugi kat=2K|podrum=Pod",
             "rasvjeta=Rasvj|rolete=Rol|grijanje=Grij|centralno=Centr",
             "svjetlo uklj/isklj=Sv|stanje svjetla=Sv St|prigušivanje=Prig|vrijednost=Vrij",
             "roleta gore/dolje=Rol GD|roleta stop=Rol Stop|položaj rolete=Rol Pol",
             "zadana temperatura=Zad|trenutna temperatura=Temp|ventil=Vent",
             "sve isključi=Sve Isklj|alarm vjetar=Vjetar|scena=Scena",
             "ured|sala za sastanke|učionica|soba|prodajni prostor|ordinacija|blagovaonica|radionica|"
             "skladište|recepcija"),
    "sl": _b("pritličje=P|prvo nadstropje=1N|drugo nadstropje=2N|klet=K",
             "razsvetljava=Razsv|žaluzije=Žal|ogrevanje=Ogr|centralno=Centr",
             "luč vklop/izklop=Luč|stanje luči=Luč St|zatemnitev=Zat|vrednost=Vred",
             "žaluzije gor/dol=Žal GD|žaluzije stop=Žal Stop|položaj žaluzij=Žal Pol",
             "želena temperatura=Žel|trenutna temperatura=Temp|ventil=Vent",
             "vse izklopi=Vse Izkl|alarm veter=Veter|scena=Scena",
             "pisarna|sejna soba|učilnica|soba|prodajalna|ambulanta|jedilnica|delavnica|skladišče|recepcija"),
    "ro": _b("parter=P|etaj 1=E1|etaj 2=E2|subsol=S",
             "iluminat=Ilum|jaluzele=Jal|încălzire=Încălz|generale=Gen",
             "lumină pornit/oprit=Lum|stare lumină=Lum St|variator=Var|valoare=Val",
             "jaluzele sus/jos=Jal SJ|jaluzele stop=Jal Stop|poziție jaluzele=Jal Poz",
             "temperatură setată=Set|temperatură curentă=Temp|ventil=Vent",
             "stinge tot=Stinge Tot|alarmă vânt=Vânt|scenă=Scenă",
             "birou|sală de ședințe|sală de clasă|cameră|zonă de vânzare|cabinet|sală de mese|atelier|"
             "depozit|recepție"),
    "sq": _b("përdhese=Përdh|kati 1=K1|kati 2=K2|bodrum=Bodr",
             "ndriçim=Ndr|grila=Gril|ngrohje=Ngr|qendrore=Qendr",
             "dritë ndez/fik=Dritë|gjendje drite=Dritë Gj|dimer=Dim|vlera=Vl",
             "grila lart/poshtë=Gril LP|grila stop=Gril Stop|pozicioni i grilës=Gril Poz",
             "temperatura e dëshiruar=Dësh|temperatura aktuale=Temp|valvul=Valv",
             "fik të gjitha=Fik Gjitha|alarm ere=Erë|skenë=Skenë",
             "zyrë|sallë mbledhjesh|klasë|dhomë|sallë shitjeje|ambulancë|sallë ngrënieje|punishte|magazinë|"
             "recepsion"),
    "de": _b("Erdgeschoss=EG|Obergeschoss=OG|Dachgeschoss=DG|Untergeschoss=UG",
             "Beleuchtung=Licht|Jalousien=Jal|Heizung=Hzg|Zentralfunktionen=Zentral",
             "Licht schalten=Licht|Licht Rückmeldung=Licht Rückm|Licht dimmen=Dim|Helligkeitswert=Wert",
             "Jalousie Auf/Ab=Jal AufAb|Jalousie Stopp=Jal Stopp|Jalousie Position=Jal Pos",
             "Solltemperatur=Soll|Isttemperatur=Ist|Stellgröße Ventil=Stellgr",
             "Alles Aus=Alles Aus|Windalarm=Wind|Szene=Szene",
             "Büro|Besprechungsraum|Klassenzimmer|Zimmer|Verkaufsraum|Behandlungsraum|Gastraum|Werkstatt|"
             "Lager|Empfang"),
    "fr": _b("rez-de-chaussée=RDC|premier étage=Ét1|deuxième étage=Ét2|sous-sol=SS",
             "éclairage=Écl|volets roulants=Volets|chauffage=Chauf|centralisation=Central",
             "plafonnier marche/arrêt=Plaf|état plafonnier=Plaf État|variation=Var|valeur éclairage=Val",
             "volet montée/descente=Vol MD|volet stop=Vol Stop|position volet=Vol Pos",
             "consigne température=Csg|température ambiante=Temp|vanne=Vanne",
             "tout éteindre=Tout Off|alarme vent=Vent|scène=Scène",
             "bureau|salle de réunion|salle de classe|chambre|surface de vente|salle de soins|salle à manger|"
             "atelier|entrepôt|accueil"),
    "es": _b("planta baja=PB|planta primera=P1|planta segunda=P2|sótano=Sót",
             "iluminación=Ilum|persianas=Pers|climatización=Clima|generales=Gral",
             "luz encendido/apagado=Luz|estado luz=Luz Est|regulación=Reg|tira LED=LEDStrip",
             "persiana subir/bajar=Pers SB|persiana parar=Pers Stop|posición persiana=Pers Pos",
             "consigna temperatura=Cons|temperatura ambiente=Temp|válvula=Válv",
             "apagado general=Apag Gral|alarma viento=Viento|escena=Escena",
             "oficina|sala de reuniones|aula|habitación|zona de venta|consulta|comedor|taller|almacén|"
             "recepción"),
    "pt": _b("rés-do-chão=R/C|primeiro andar=1.º|segundo andar=2.º|cave=Cv",
             "iluminação=Ilum|estores=Est|climatização=Clima|gerais=Ger",
             "luz ligar/desligar=Luz|estado luz=Luz Est|regulação=Reg|valor=Val",
             "estore subir/descer=Est SD|estore parar=Est Stop|posição estore=Est Pos",
             "temperatura de consigna=Cons|temperatura ambiente=Temp|válvula=Válv",
             "desligar tudo=Desl Tudo|alarme vento=Vento|cena=Cena",
             "escritório|sala de reuniões|sala de aula|quarto|área de venda|consultório|sala de refeições|"
             "oficina|armazém|receção"),
    "it": _b("piano terra=PT|primo piano=P1|secondo piano=P2|piano interrato=PI",
             "luci=Luci|tapparelle=Tapp|riscaldamento=Risc|generali=Gen",
             "luce on/off=Luce|stato luce=Luce St|dimmer=Dim|valore luce=Luce Val",
             "tapparella su/giù=SuGiù|tapparella stop=Stop|posizione tapparella=Pos",
             "temperatura impostata=Set|temperatura ambiente=Temp|umidità=Umid",
             "spegni tutto=Off Tot|allarme vento=Vento|scenario=Scen",
             "ufficio|sala riunioni|aula|camera|area vendita|ambulatorio|sala da pranzo|officina|magazzino|"
             "reception"),
    "ca": _b("planta baixa=PB|planta primera=P1|planta segona=P2|soterrani=Sot",
             "il·luminació=Il·lum|persianes=Pers|climatització=Clima|generals=Gral",
             "llum encendre/apagar=Llum|estat llum=Llum Est|regulació=Reg|valor=Val",
             "persiana pujar/baixar=Pers PB|persiana aturar=Pers Stop|posició persiana=Pers Pos",
             "consigna=Cons|temperatura ambient=Temp|vàlvula=Vàlv",
             "apagar tot=Apag Tot|alarma vent=Vent|escena=Esc",
             "oficina|sala de reunions|aula|habitació|zona de venda|consulta|menjador|taller|magatzem|"
             "recepció"),
    "nl": _b("begane grond=BG|eerste verdieping=1e|tweede verdieping=2e|kelder=K",
             "verlichting=Verl|zonwering=Zonw|verwarming=Verw|centraal=Centr",
             "licht aan/uit=Licht|licht status=Licht St|dimmen=Dim|dimwaarde=Waarde",
             "rolluik op/neer=RL OpNeer|rolluik stop=RL Stop|rolluik positie=RL Pos",
             "gewenste temperatuur=Setp|gemeten temperatuur=Temp|ventiel=Vent",
             "alles uit=Alles Uit|windalarm=Wind|scène=Scène",
             "kantoor|vergaderruimte|klaslokaal|kamer|winkelruimte|behandelkamer|eetzaal|werkplaats|magazijn|"
             "receptie"),
    "da": _b("stueetage=St|første sal=1.s|anden sal=2.s|kælder=Kld",
             "belysning=Bel|solafskærmning=Sol|varme=Varme|central=Central",
             "lys tænd/sluk=Lys|lys status=Lys St|lysdæmper=Dæmp|lysværdi=Værdi",
             "persienne op/ned=Pers OpNed|persienne stop=Pers Stop|persienne position=Pers Pos",
             "ønsket temperatur=Sæt|aktuel temperatur=Temp|ventil=Ventil",
             "alt slukket=Alt Sluk|vindalarm=Vind|scene=Scene",
             "kontor|mødelokale|klasselokale|værelse|butik|behandlingsrum|spisesal|værksted|lager|reception"),
    "nb": _b("første etasje=1.et|andre etasje=2.et|loft=Loft|kjeller=Kj",
             "belysning=Lys|solskjerming=Sol|varme=Varme|sentral=Sentral",
             "lys av/på=Lys|lys status=Lys St|dimming=Dim|lysverdi=Verdi",
             "persienne opp/ned=Pers OppNed|persienne stopp=Pers Stopp|persienne posisjon=Pers Pos",
             "ønsket temperatur=Ønsk|romtemperatur=Temp|ventil=Ventil",
             "alt av=Alt Av|vindalarm=Vind|scene=Scene",
             "kontor|møterom|klasserom|rom|butikk|behandlingsrom|spisesal|verksted|lager|resepsjon"),
    "sv": _b("bottenvåning=BV|övervåning=ÖV|källare=Kä|vind=Vind",
             "belysning=Bel|solskydd=Sol|värme=Värme|central=Central",
             "ljus på/av=Ljus|ljus status=Ljus St|dimring=Dim|ljusvärde=Värde",
             "persienn upp/ner=Pers UppNer|persienn stopp=Pers Stopp|persienn läge=Pers Läge",
             "börvärde=Börv|rumstemperatur=Temp|ventil=Ventil",
             "allt av=Allt Av|vindlarm=Vind|scen=Scen",
             "kontor|mötesrum|klassrum|rum|butik|behandlingsrum|matsal|verkstad|lager|reception"),
    "fi": _b("ensimmäinen kerros=1krs|toinen kerros=2krs|kellari=Kell|ullakko=Ull",
             "valaistus=Val|aurinkosuojaus=Verhot|lämmitys=Lämm|keskitetyt=Kesk",
             "valo päälle/pois=Valo|valon tila=Valo Tila|himmennys=Himm|valoarvo=Arvo",
             "sälekaihdin ylös/alas=Säle YA|sälekaihdin seis=Säle Seis|sälekaihtimen asento=Säle As",
             "asetusarvo=Aset|huonelämpötila=Lämpö|venttiili=Vent",
             "kaikki pois=Kaikki Pois|tuulihälytys=Tuuli|tilanne=Tilanne",
             "toimisto|neuvotteluhuone|luokkahuone|huone|myymälä|hoitohuone|ruokasali|korjaamo|varasto|"
             "vastaanotto"),
    "et": _b("esimene korrus=1.k|teine korrus=2.k|kelder=Kld|pööning=Pöön",
             "valgustus=Valg|rulood=Rulood|küte=Küte|üldfunktsioonid=Üld",
             "valgus sisse/välja=Valgus|valguse olek=Valgus Olek|hämardamine=Häm|heleduse väärtus=Heledus",
             "ruloo üles/alla=Ruloo ÜA|ruloo stopp=Ruloo Stopp|ruloo asend=Ruloo Asend",
             "soovitud temperatuur=Soov|ruumi temperatuur=Temp|ventiil=Ventiil",
             "kõik välja=Kõik Välja|tuulehäire=Tuul|stseen=Stseen",
             "kontor|nõupidamisruum|klassiruum|tuba|müügisaal|protseduurituba|söögisaal|töökoda|ladu|vastuvõtt"),
    "is": _b("jarðhæð=Jh|fyrsta hæð=1.h|önnur hæð=2.h|kjallari=Kj",
             "lýsing=Ljós|gluggatjöld=Gluggat|hiti=Hiti|miðlægt=Miðl",
             "ljós kveikt/slökkt=Ljós|staða ljóss=Ljós St|dimmun=Dim|birtugildi=Gildi",
             "gluggatjöld upp/niður=Gt UppNiður|gluggatjöld stopp=Gt Stopp|staða gluggatjalda=Gt Staða",
             "óskhiti=Óskh|herbergishiti=Hiti|loki=Loki",
             "allt slökkt=Allt Af|vindviðvörun=Vindur|sena=Sena",
             "skrifstofa|fundarherbergi|kennslustofa|herbergi|verslun|meðferðarherbergi|matsalur|verkstæði|"
             "lager|móttaka"),
    "tr": _b("zemin kat=ZK|birinci kat=1K|ikinci kat=2K|bodrum=B1",
             "aydınlatma=Aydın|perdeler=Perde|ısıtma=Isıtma|genel=Genel",
             "ışık aç/kapa=Işık|ışık durum=Işık Drm|dimmer=Dim|değer=Değer",
             "perde yukarı/aşağı=Perde YA|perde dur=Perde Dur|perde konum=Perde Knm",
             "ayar sıcaklık=Ayar|oda sıcaklığı=Sıcak|vana=Vana",
             "hepsi kapalı=Hepsi Kpl|rüzgar alarmı=Rüzgar|senaryo=Senaryo",
             "ofis|toplantı odası|sınıf|oda|satış alanı|muayene odası|yemek salonu|atölye|depo|resepsiyon"),
    "ru": _b("первый этаж=1эт|второй этаж=2эт|подвал=Подв|мансарда=Манс",
             "освещение=Осв|шторы=Шторы|отопление=Отопл|общие=Общ",
             "свет вкл/выкл=Свет|статус света=Свет Ст|диммирование=Дим|яркость=Ярк",
             "шторы откр/закр=Шторы ОЗ|шторы стоп=Шторы Стоп|положение штор=Шторы Пол",
             "уставка=Уст|температура=Темп|клапан=Клап",
             "всё выключить=Всё Выкл|ветер тревога=Ветер|сценарий=Сцен",
             "офис|переговорная|класс|номер|торговый зал|процедурная|обеденный зал|мастерская|склад|ресепшн"),
    "uk": _b("перший поверх=1пов|другий поверх=2пов|підвал=Підв|мансарда=Манс",
             "освітлення=Осв|штори=Штори|опалення=Опал|загальні=Заг",
             "світло увімк/вимк=Світло|стан світла=Світло Ст|димування=Дим|яскравість=Яскр",
             "штори відкр/закр=Штори ВЗ|штори стоп=Штори Стоп|положення штор=Штори Пол",
             "уставка=Уст|температура=Темп|клапан=Клап",
             "все вимкнути=Все Вимк|вітер тривога=Вітер|сценарій=Сцен",
             "офіс|переговорна|клас|номер|торговий зал|процедурна|їдальня|майстерня|склад|рецепція"),
    "be": _b("першы паверх=1пав|другі паверх=2пав|падвал=Падв|мансарда=Манс",
             "асвятленне=Асв|шторы=Шторы|ацяпленне=Ацяпл|агульныя=Агул",
             "святло укл/выкл=Святло|стан святла=Святло Ст|дымаванне=Дым|яркасць=Ярк",
             "шторы адкр/закр=Шторы АЗ|шторы стоп=Шторы Стоп|становішча штор=Шторы Стан",
             "уставка=Уст|тэмпература=Тэмп|клапан=Клап",
             "усё выключыць=Усё Выкл|вецер трывога=Вецер|сцэнар=Сцэн",
             "офіс|пакой перамоў|клас|нумар|гандлёвая зала|працэдурная|сталовая|майстэрня|склад|рэцэпцыя"),
    "bg": _b("партер=Парт|първи етаж=Ет1|втори етаж=Ет2|сутерен=Сут",
             "осветление=Осв|щори=Щори|отопление=Отопл|общи=Общи",
             "осветление вкл/изкл=Осв|състояние осветление=Осв Съст|димиране=Дим|яркост=Ярк",
             "щори горе/долу=Щори ГД|щори стоп=Щори Стоп|позиция щори=Щори Поз",
             "зададена температура=Зад|температура=Темп|вентил=Вент",
             "всичко изкл=Всичко Изкл|аларма вятър=Вятър|сцена=Сцена",
             "офис|заседателна зала|класна стая|стая|търговска зала|манипулационна|трапезария|работилница|"
             "склад|рецепция"),
    "sr": _b("приземље=Пр|први спрат=1С|други спрат=2С|подрум=Под",
             "осветљење=Осв|ролетне=Рол|грејање=Греј|централно=Центр",
             "светло укљ/искљ=Св|стање светла=Св Ст|димовање=Дим|вредност=Вред",
             "ролетне горе/доле=Рол ГД|ролетне стоп=Рол Стоп|положај ролетни=Рол Пол",
             "задата температура=Зад|тренутна температура=Темп|вентил=Вент",
             "искључи све=Искљ Све|аларм ветар=Ветар|сцена=Сцена",
             "канцеларија|сала за састанке|учионица|соба|продајни простор|ординација|трпезарија|радионица|"
             "магацин|рецепција"),
    "mk": _b("приземје=Пр|прв кат=1К|втор кат=2К|подрум=Под",
             "осветлување=Осв|ролетни=Рол|греење=Греење|централно=Центр",
             "светло вкл/искл=Св|состојба светло=Св Сост|димирање=Дим|вредност=Вред",
             "ролетни горе/долу=Рол ГД|ролетни стоп=Рол Стоп|положба ролетни=Рол Пол",
             "зададена температура=Зад|моментална температура=Темп|вентил=Вент",
             "исклучи сите=Искл Сите|аларм ветер=Ветер|сцена=Сцена",
             "канцеларија|сала за состаноци|училница|соба|продажен простор|ординација|трпезарија|работилница|"
             "магацин|рецепција"),
    "el": _b("ισόγειο=Ισ|πρώτος όροφος=1ος|δεύτερος όροφος=2ος|υπόγειο=Υπ",
             "φωτισμός=Φωτ|ρολά=Ρολά|θέρμανση=Θερμ|γενικά=Γεν",
             "φως on/off=Φως|κατάσταση φωτός=Φως Κατ|ρύθμιση έντασης=Dim|τιμή φωτός=Τιμή",
             "ρολό πάνω/κάτω=Ρολό ΠΚ|ρολό στοπ=Ρολό Stop|θέση ρολού=Ρολό Θέση",
             "επιθυμητή θερμοκρασία=Επιθ|θερμοκρασία χώρου=Θερμ|βάνα=Βάνα",
             "όλα σβηστά=Όλα Off|συναγερμός ανέμου=Άνεμος|σενάριο=Σεν",
             "γραφείο|αίθουσα συσκέψεων|αίθουσα διδασκαλίας|δωμάτιο|χώρος πωλήσεων|ιατρείο|τραπεζαρία|"
             "συνεργείο|αποθήκη|υποδοχή"),
}

# The same for the Chinese code pages: functions and rooms are words run
# together or apart ("一楼客厅筒灯", "1F 客厅 筒灯"); terse forms are the same words.
BUILDINGS_CHINESE = {
    "GB18030": _b("一楼=1F|二楼=2F|三楼=3F|地下室=B1",
                  "照明=照明|窗帘=窗帘|空调=空调|公共=公共",
                  "灯=灯|筒灯=筒灯|灯带=灯带|调光=调光|状态=状态",
                  "窗帘开=窗帘开|窗帘关=窗帘关|纱帘=纱帘",
                  "空调开关=空调|温度=温度|地暖=地暖",
                  "全开=全开|全关=全关|场景=场景",
                  "办公室|会议室|教室|客房|营业厅|诊室|餐厅|车间|仓库|前台"),
    "Big5": _b("一樓=1F|二樓=2F|三樓=3F|地下室=B1",
               "照明=照明|窗簾=窗簾|空調=空調|公共=公共",
               "燈=燈|筒燈=筒燈|燈條=燈條|調光=調光|狀態=狀態",
               "窗簾開=窗簾開|窗簾關=窗簾關|紗簾=紗簾",
               "空調開關=空調|溫度=溫度|地暖=地暖",
               "全開=全開|全關=全關|場景=場景",
               "辦公室|會議室|教室|客房|營業廳|診間|餐廳|廠房|倉庫|櫃台"),
}
