/*
 * Holds the ten reference entries as string views over string literals, one title and one body
 * each, which catalogue/reference_texts.cpp puts into its key-ordered table. The literals have
 * static storage, so the views stay valid for the whole run, and inline constexpr gives every
 * including file the same single definition.
 */
#pragma once

// Titles and bodies of the ten reference entries, exactly as the message boxes show them.

#include <string_view>

namespace orvelle::catalogue::reference_data {

// Each title is a plain caption with no line breaks.
inline constexpr std::string_view kMetalIndustriesTitle = "属金行业";
// Adjacent literals join into one string, so breaking the source lines adds nothing: this body is
// a single paragraph with "//" between items. Only an explicit \r\n starts a new line.
inline constexpr std::string_view kMetalIndustriesBody =
    "属金的行业：银行//会计//金器//五金//镀金//金属加工//铜线//电线电缆//珠宝//机械//精密工业//"
    "金融//保险//汽车//电脑产品//电器//电子零件//电机//钟表//武术//证券//电动工具//电脑打字//采矿//"
    "音乐家//鉴定家//法官//律师//雕刻师//牙科//武术指导//军人//保安//科学家等等";

inline constexpr std::string_view kWoodIndustriesTitle = "属木行业";
// Same form as the metal body: one paragraph, items separated by "//".
inline constexpr std::string_view kWoodIndustriesBody =
    "属木的行业：包括教师//乐师//仿制文化//印刷//花卉园艺//药店//文具书店//农业//蔬菜瓜果种植///"
    "木工家具//酯类//木器工艺//教育//百货//佛具//宗教家//政治家//文教事业//服装保姆//道士//"
    "以木为原料的加工制造//文秘//军师//谋士//中医师//造纸//林业等相关的行业//文艺出版等等";

inline constexpr std::string_view kWaterIndustriesTitle = "属水行业";
inline constexpr std::string_view kWaterIndustriesBody =
    "属水的行业：流动摊贩//运动员//营销人员//中介业//介绍人//保险业务员//编辑//主持人//说相声//"
    "护士//哲学家//玄学家//精算师//旅游//运输//航空//清洁//水产//航运//洗衣业//冷冻业//消防//贸易//"
    "买卖零售及其他流动性及服务行业等等";

inline constexpr std::string_view kFireIndustriesTitle = "属火行业";
inline constexpr std::string_view kFireIndustriesBody =
    "属火的行业：有照相器材//眼镜//当兵//消防//电脑//电子//电讯//光学//石油行业//烟草//灯具//"
    "烫发美容//化学化工//餐厅//热饮//燃料行//陶瓷业//瓦斯业//煤矿业//食品加工//铸造//热熔焊接//"
    "运动员//KTV//化工业//礼品业//易燃性相关行业//能源//电力//广告媒体//新闻娱乐//服装服饰//烟花//"
    "餐饮//设计等跟火有关的行业";

inline constexpr std::string_view kEarthIndustriesTitle = "属土行业";
inline constexpr std::string_view kEarthIndustriesBody =
    "属土的行业：土木工程师//宝石//顾问//地产//地理//皮肤科//建筑业//书法家//画家//水泥加工//"
    "建筑材料//化妆品//房地产买卖//石器//石材//当铺//畜牧//皮革//陶瓷//古董//殡葬//慈善业//托儿所//"
    "游乐场//矿场//殡仪馆//养老院//农场//税务人员//打字人员//信托业//砂石厂//仓储业//管理业//秘书//"
    "开发建设//道路建设//桥梁建设";

inline constexpr std::string_view kCareerPairingsTitle = "五行与职业事业";
// Five lines, one per digit group with its element in parentheses, each listing pairings and
// ending with the element not to choose. The 5 line has a single digit followed by a space after
// its colon where the others have two digits. The last line has no trailing \r\n.
inline constexpr std::string_view kCareerPairingsBody =
    "16(金)：木(顺水推舟)//土//金(风平浪静)//水(消耗)   不要选火\r\n"
    "27(水)：火(顺水推舟)//金//水(风平浪静)//木(消耗)   不要选土\r\n"
    "38(火)：金(顺水推舟)//木//火(风平浪静)//土(消耗)   不要选水\r\n"
    "49(木)：土(顺水推舟)//水//木(风平浪静)//火(消耗)   不要选金\r\n"
    "5(土)： 水(顺水推舟)//火//土(风平浪静)//金(消耗)   不要选木";

inline constexpr std::string_view kTripletPredictionsTitle = "五行三多预测";
// Rows are separated by an empty line (\r\n\r\n). Each row but the last puts two triplets of the
// same element side by side, separated by runs of spaces; 555 stands alone.
inline constexpr std::string_view kTripletPredictionsBody =
    "111(小金)：手术             666(大金)：车祸//大卡车\r\n"
    "\r\n"
    "222(小水)：失血//溺毙(浴室/小河/瀑布) 777(大水)：溺毙(水上意外/大海/深水/大河流)\r\n"
    "\r\n"
    "333(小火)：火伤//烫伤     888(大火)：火灾身亡//死无全尸\r\n"
    "\r\n"
    "444(小木)：骨头结构弱//肌肉问题  999(老木)：骨折//僵硬//眼睛//死于深山\r\n"
    "\r\n"
    "555(土)：不确定";

inline constexpr std::string_view kGenerationCyclesTitle = "木火土金水";
// Five generation lines, a dashed rule, then five control lines. Empty lines separate the entries
// within each group, but there is none on either side of the rule.
inline constexpr std::string_view kGenerationCyclesBody = "木生火：木头燃烧火更旺\r\n"
                                                          "\r\n"
                                                          "火生土：火把物体燃烧灰烬变成土\r\n"
                                                          "\r\n"
                                                          "土生金：金属在土地里面才有\r\n"
                                                          "\r\n"
                                                          "金生水：凝结汽化/金属表面有水分\r\n"
                                                          "\r\n"
                                                          "水生木：水是树木的生命之源\r\n"
                                                          "-----------------------------------\r\n"
                                                          "水克火：水扑灭火/控制火势\r\n"
                                                          "\r\n"
                                                          "火克金：金属在高温下会融化\r\n"
                                                          "\r\n"
                                                          "金克木：金属的斧头砍劈木头\r\n"
                                                          "\r\n"
                                                          "木克土：山上没有树木扎根/会发生土崩\r\n"
                                                          "\r\n"
                                                          "土克水：沙包防洪治水/水泥造水池";

// Unlike the other titles, this caption carries two phrases separated by a run of spaces.
inline constexpr std::string_view kElementDiseasesTitle =
    "五行属性多 过犹不及 容易出问题    不缺五行 则是遗传性疾病";
// Five element sections in the order wood, fire, earth, metal, water, each a "//"-separated list,
// with an empty line between sections.
inline constexpr std::string_view kElementDiseasesBody =
    "木：肝脏//骨头结构//肝脏胆囊//心肌受损//眼睛//肌腱僵硬//抽筋//肌肉痉挛//口苦\r\n"
    "\r\n"
    "火：心脏//小肠//舌头//心血管//血液循环//高血压//失眠//过度兴奋//语言//胸口疼痛\r\n"
    "\r\n"
    "土：胃//胰腺//脾脏//免疫系统//消化系统//吸收不良//淋巴//贫血症//痔疮//营养不良\r\n"
    "\r\n"
    "金：肺//大肠//鼻子//皮肤过敏//呼吸问题//哮喘\r\n"
    "\r\n"
    "水：肾脏//膀胱//耳//腰部//坐骨神经痛//尿频//畏寒//恐惧//中央神经系统混乱";

inline constexpr std::string_view kMotherGenesTitle = "母体基因N";
// Nine lines for the digits 1 to 9 in order, separated by empty lines; the last has no break after
// it.
inline constexpr std::string_view kMotherGenesBody = "1：领导能力强//非常独立\r\n"
                                                     "\r\n"
                                                     "2：是心地好//非常健谈\r\n"
                                                     "\r\n"
                                                     "3：是没有耐心//脾气暴躁//当然行动力强\r\n"
                                                     "\r\n"
                                                     "4：非常聪明//而且是个计划者\r\n"
                                                     "\r\n"
                                                     "5：非常固执//障碍多\r\n"
                                                     "\r\n"
                                                     "6：以金钱为导向\r\n"
                                                     "\r\n"
                                                     "7：很幸运//贵人多\r\n"
                                                     "\r\n"
                                                     "8：压力很大//有责任感\r\n"
                                                     "\r\n"
                                                     "9：有生意头脑//但是有贪念";

} // namespace orvelle::catalogue::reference_data
