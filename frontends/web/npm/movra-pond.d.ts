// <movra-pond>: a ripple pond as an element of any page.

/** Where a drop came from. */
export type MovraDropSource = 'pointer' | 'key' | 'rain' | 'code' | 'recording';

/** The detail of a movra-drop event: a source placed on the cell (column, row). */
export interface MovraDropDetail {
  column: number;  // 1 to 30
  row: number;     // 1 to 30
  /** The press's buttons: 1 left, 2 right, 4 middle, summed. */
  button: number;
  source: MovraDropSource;
}

/** The detail of movra-end: the pond's menu ended it, or a run-time error did. */
export interface MovraEndDetail {
  error: string | null;
}

/** The detail of error: a recording that cannot be played, or a compiled form that cannot be loaded. */
export interface MovraErrorDetail {
  message: string;
}

export interface MovraPondEventMap extends Omit<HTMLElementEventMap, 'error'> {
  'movra-drop': CustomEvent<MovraDropDetail>;
  'movra-rest': CustomEvent<null>;
  'movra-wake': CustomEvent<null>;
  'movra-end': CustomEvent<MovraEndDetail>;
  'error': CustomEvent<MovraErrorDetail>;
}

/** The element's attributes, as written in HTML. */
export interface MovraPondAttributes {
  /** Present: drops fall by themselves, about one a second. */
  'rain'?: boolean | '';
  /** The rain's random sequence, 0 to 4294967295: the same drops every time. */
  'rain-seed'?: number | string;
  /** 1 to 8 CSS px per pixel of the pond; absent: the largest whole factor of device pixels that fits. */
  'zoom'?: number | string;
  /** Present: a right press opens the menu (help, version, end). */
  'menu'?: boolean | '';
  /** The address of a recording to play once loaded, or a '#play=' link's fragment. */
  'play'?: string;
  /** Where this pond fetches movra.wasm, relative to the document; read when the pond starts. */
  'wasm-url'?: string;
}

/** The element's own events, as handlers named on + the event's type (React 19, Svelte 5). */
export interface MovraPondEventHandlers {
  'onmovra-drop'?: (event: CustomEvent<MovraDropDetail>) => void;
  'onmovra-rest'?: (event: CustomEvent<null>) => void;
  'onmovra-wake'?: (event: CustomEvent<null>) => void;
  'onmovra-end'?: (event: CustomEvent<MovraEndDetail>) => void;
}

export declare class MovraPond extends HTMLElement {
  /**
   * Where the compiled form is fetched from, relative to the document: beside the module unless set
   * before the ponds start (set just after an import, even a dynamic one, is in time). A pond's
   * wasm-url attribute comes first.
   */
  static wasmUrl: string;

  /** The rain attribute. */
  rain: boolean;
  /** The rain-seed attribute, or null. */
  rainSeed: number | null;
  /** The zoom attribute, or null. */
  zoom: number | null;
  /** The menu attribute. */
  menu: boolean;

  /** Resolves once the pond's first frame is on the screen. */
  readonly ready: Promise<void>;
  /** How many ticks (100 ms each) the pond has run. */
  readonly ticks: number;
  /** The colour a drawn cell (1 to 29) shows: blue * 65536 + green * 256 + red; -1 off the cells. */
  shownColour(column: number, row: number): number;

  /** Drops a source on the cell (1 to 29), as the keyboard's drop does; whether a slot took it. */
  drop(column: number, row: number): boolean;
  /** The session so far, in the recording format that movra-replay replays. */
  recording(): string;
  /** Plays a recording on a fresh calm pond; false, and an error event, when it cannot be played. */
  play(text: string): boolean;
  /** The session so far as an animated GIF: the bytes of movra-replay --gif FILE --scale 2. */
  gif(): Promise<Blob>;

  addEventListener<K extends keyof MovraPondEventMap>(type: K,
      listener: (this: MovraPond, event: MovraPondEventMap[K]) => unknown,
      options?: boolean | AddEventListenerOptions): void;
  addEventListener(type: string, listener: EventListenerOrEventListenerObject,
      options?: boolean | AddEventListenerOptions): void;
  removeEventListener<K extends keyof MovraPondEventMap>(type: K,
      listener: (this: MovraPond, event: MovraPondEventMap[K]) => unknown,
      options?: boolean | EventListenerOptions): void;
  removeEventListener(type: string, listener: EventListenerOrEventListenerObject,
      options?: boolean | EventListenerOptions): void;
}
export default MovraPond;

/** A '#play=' link's fragment for a recording, and back; at most MAX_SCRIPT_BYTES unpacked. */
export declare function encodeLink(recording: string): Promise<string>;
export declare function decodeLink(fragment: string): Promise<string>;
export declare function isPlayLink(fragment: string): boolean;
export declare const MAX_SCRIPT_BYTES: number;

declare global {
  interface HTMLElementTagNameMap {
    'movra-pond': MovraPond;
  }
}
