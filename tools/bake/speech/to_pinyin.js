// Reads a JSON list of Chinese lines on standard input and prints, for each, a list of numbered
// pinyin syllables with one entry for every character (non-Chinese characters stand for
// themselves). Usage: node to_pinyin.js PINYIN_PRO_FOLDER
const path = require('path');
const { pinyin } = require(path.resolve(process.argv[2]));

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => (input += chunk));
process.stdin.on('end', () => {
  const lines = JSON.parse(input);
  const result = lines.map((line) => pinyin(line, { toneType: 'num', type: 'array' }));
  process.stdout.write(JSON.stringify(result));
});
